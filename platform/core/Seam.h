// A call that leaves the process, with a way for a test to stand in for the outside world.
#pragma once

#include <functional>
#include <utility>

namespace torvanel {

template <class Signature>
class Seam {
public:
    using Function = std::function<Signature>;

    // Takes the seam's calls for as long as it lives.
    class [[nodiscard]] Replacement {
    public:
        Replacement(Seam& seam, Function standIn)
            : seam_(seam), replaced_(std::exchange(seam.function_, std::move(standIn))) {}
        Replacement(const Replacement&) = delete;
        Replacement& operator=(const Replacement&) = delete;
        ~Replacement() { seam_.function_ = std::move(replaced_); }

    private:
        Seam& seam_;
        Function replaced_;
    };

    explicit Seam(Function real) : function_(std::move(real)) {}

    template <class... Arguments>
    auto operator()(Arguments&&... arguments) const {
        return function_(std::forward<Arguments>(arguments)...);
    }

    Replacement Replace(Function standIn) { return {*this, std::move(standIn)}; }

private:
    Function function_;
};

}  // namespace torvanel
