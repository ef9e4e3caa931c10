/*
 * Makes the application object first, then runs WinMain between the Initialize and Finalize of
 * Unit1.
 */
#include "app/Unit1.h"
#include "app/WinMain.h"
#include "platform/forms/Application.h"

int main() {
    torvanel::TApplication application;
    torvanel::Unit1::Initialize();
    const int exitCode = torvanel::WinMain();
    torvanel::Unit1::Finalize();
    return exitCode;
}
