/*
 * Turns the command line into wide strings, parses it, starts the library and returns the runner's
 * result as the exit status. Parsing comes first because the mode decides how the library is
 * started.
 */
#include "runner/runner_main.h"
#include "uilib/quillo.h"
#include "xmldoc/text.h"

#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::wstring> arguments;
    // Starts at 1 to leave out the program name.
    for (int i = 1; i < argc; ++i) {
        arguments.push_back(Text_FromUtf8(argv[i]));
    }
    RunnerArgs args;
    std::wstring error;
    if (!Runner_ParseArgs(arguments, args, error)) {
        std::cerr << "QUILLO_XML.exe: " << Text_ToUtf8(error) << "\n"
                  << "Try QUILLO_XML.exe --help\n";
        return RUNNER_FAILED;
    }
    // Only the live window needs a display.
    QInitQuillo(args.mode == RunnerMode::Show ? 0 : QINIT_NO_DISPLAY);
    return Runner_Run(args, std::cout, std::cerr);
}
