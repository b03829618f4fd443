#pragma once

#include <QApplication>
#include <memory>

namespace chengyue {

// The application object, set up as the main window needs it.
std::unique_ptr<QApplication> make_application(int& argc, char** argv);

// Shows the main window, and returns the exit code when it has been closed.
int program_start(int argc, char** argv);

}  // namespace chengyue
