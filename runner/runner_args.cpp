/*
 * Turns the arguments into a mode, one layout path and the lists of style and resource files.
 * Options are taken in the main loop; what is left is split at "|" and each path sorted by its
 * ending. Paths and options may come in any order, so whether a layout was given is tested only
 * after the loop. The first error ends the parsing, and `args` then holds whatever was read up to
 * there.
 */
#include "runner/runner_args.h"

#include <cwctype>

namespace {

// Only `text` is turned to lower case, so `end` must be given in lower case: "A.CSS" matches
// ".css", but nothing would match ".CSS".
bool EndsWithNoCase(const std::wstring& text, const std::wstring& end) {
    if (text.size() < end.size()) {
        return false;
    }
    for (size_t i = 0; i < end.size(); ++i) {
        // Compares from where the ending would begin: for "a.css" and ".css" that is index 5 - 4 =
        // 1. The size test above keeps this from going below zero.
        if (std::towlower(text[text.size() - end.size() + i]) != static_cast<wint_t>(end[i])) {
            return false;
        }
    }
    return true;
}

// Each path of an argument, split at "|"; an argument without "|" is one path.
std::vector<std::wstring> PathsOf(const std::wstring& argument) {
    std::vector<std::wstring> paths;
    size_t start = 0;
    // "a.xml|b.css|" gives a path from 0 to 5 and one from 6 to 11. Then start is 12, the size,
    // where the piece is empty and the loop ends. The "<=" admits that last round, and an empty
    // argument too, which gives no paths.
    while (start <= argument.size()) {
        const size_t bar = argument.find(L'|', start);
        const size_t end = bar == std::wstring::npos ? argument.size() : bar;
        // Drops empty pieces, such as the one after a closing "|" or between two bars.
        if (end > start) {
            paths.push_back(argument.substr(start, end - start));
        }
        if (bar == std::wstring::npos) {
            break;
        }
        start = bar + 1;
    }
    return paths;
}

bool AddPath(const std::wstring& path, RunnerArgs& args, std::wstring& error) {
    if (EndsWithNoCase(path, L".css")) {
        args.styles.push_back(path);
    } else if (EndsWithNoCase(path, L".res")) {
        args.resources.push_back(path);
    } else if (args.layout.empty()) {
        args.layout = path;
    } else {
        error = L"more than one layout file: \"" + args.layout + L"\" and \"" + path + L"\"";
        return false;
    }
    return true;
}

}  // namespace

bool Runner_ParseArgs(const std::vector<std::wstring>& argv, RunnerArgs& args,
                      std::wstring& error) {
    for (size_t i = 0; i < argv.size(); ++i) {
        const std::wstring& arg = argv[i];
        if (arg == L"--help" || arg == L"-h") {
            // Help ends the parsing at once, so it needs no layout and later arguments are not
            // looked at. An error in an earlier argument still comes first.
            args.mode = RunnerMode::Help;
            return true;
        }
        if (arg == L"--check") {
            // The modes replace each other: of --check and --render, the last one given counts.
            args.mode = RunnerMode::Check;
            continue;
        }
        if (arg == L"--render") {
            if (i + 1 == argv.size()) {
                error = L"--render needs the path of the PNG file to write";
                return false;
            }
            args.mode = RunnerMode::Render;
            // Takes the next argument as the path whatever it looks like, and steps over it so
            // that it is not read as a layout.
            args.renderPath = argv[++i];
            continue;
        }
        // Only two dashes mark an unknown option. Apart from -h, an argument with a single dash is
        // taken as a path.
        if (arg.starts_with(L"--")) {
            error = L"unknown option " + arg;
            return false;
        }
        for (const std::wstring& path : PathsOf(arg)) {
            if (!AddPath(path, args, error)) {
                return false;
            }
        }
    }
    if (args.layout.empty()) {
        error = L"no layout file given";
        return false;
    }
    return true;
}

std::wstring Runner_HelpText() {
    // A raw string, printed exactly as laid out here, so its line breaks and indents are part of
    // the output. Changes to the options above have to be made here by hand as well.
    return LR"(Usage: QUILLO_XML.exe [--render OUT.png | --check] LAYOUT.xml|STYLE.css|...|RES.res|
       QUILLO_XML.exe [--render OUT.png | --check] LAYOUT.xml STYLE.css ... RES.res

Shows a layout file (a window, modal window, frame window or layout page) as
an application of the Quillo UI library shows it, with the styles of the
style files (.css) and the resources of the resource files (.res) applied.
The paths come as one argument, each followed by "|" (as the designer's
preview passes them), or as separate arguments. Closing the window ends the
program.

A value in a style or layout file that starts with "@" names a resource of
the resource files: "@name" as a colour, a text, an ID or an image takes the
colour, string, ID or image resource of that name ("@ID_NO" names none).
Image files of resources are found beside their resource file, zip archives
too; an image from the application's own resources (from="res") has no
source on this platform and is shown as a crossed-out stand-in with its ID.

Options:
  --render OUT.png  draw the window at its design size without a display and
                    write it as a PNG image; nothing is shown
  --check           print every problem found, one per line as
                    FILE:LINE: problem, and exit with 1 when there is one,
                    0 otherwise; nothing is shown. Problems found:
                      an image file or zip archive member that does not exist,
                      an image resource the library skips (a zip or
                      res image without zoom, an unknown from or zoom),
                      a class or ID style that no element of the layout uses,
                      a styleClass or resource name that matches nothing,
                      two elements with one ID,
                      an element outside its parent's client area,
                      a colour or number that does not parse
  --help            print this text

Exit status: 0 on success; 1 when --check found problems (a file that
cannot be read is one); 2 on a bad command line or, when showing or
rendering, a layout that cannot be read (the message names the file and
line). A style or resource file that cannot be read is reported and the
layout shown without it.
)";
}
