// Numbered lines of text.
#pragma once

#include <vector>

#include "platform/core/Exception.h"
#include "platform/core/Numbers.h"

namespace torvanel {

class EListError : public Exception {
public:
    explicit EListError(int index)
        : Exception("List index out of bounds (" + IntToStr(index) + ")") {}
};

inline void CheckIndex(int index, int count) {
    if (index < 0 || index >= count) throw EListError(index);
}

// Wherever the lines are kept. An index that is not there raises EListError.
class TStrings {
public:
    virtual ~TStrings() = default;

    virtual int Count() const = 0;
    virtual AnsiString Strings(int index) const = 0;
    virtual void Add(const AnsiString& line) = 0;
    virtual void Clear() = 0;

    // Makes this list's lines a copy of the other's.
    void Assign(const TStrings* source) {
        if (source == this) return;
        Clear();
        for (int i = 0; i < source->Count(); ++i) Add(source->Strings(i));
    }
};

class TStringList : public TStrings {
public:
    TStringList() = default;
    TStringList(std::initializer_list<AnsiString> lines) : lines_(lines) {}

    int Count() const override { return static_cast<int>(lines_.size()); }
    AnsiString Strings(int index) const override {
        CheckIndex(index, Count());
        return lines_[index];
    }
    void Add(const AnsiString& line) override { lines_.push_back(line); }
    void Clear() override { lines_.clear(); }

private:
    std::vector<AnsiString> lines_;
};

}  // namespace torvanel
