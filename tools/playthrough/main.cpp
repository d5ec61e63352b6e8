// play-through: plays the game as a person does, by touches in a hidden window, from a script.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PlayScript.h"
#include "PlaySession.h"
#include "app/boot/GameBoot.h"
#include "engine/core/TextFormat.h"

namespace {

// Goes to stdout for --help and to stderr after a usage error. The --section option is not listed:
// Parse accepts it, and PlayAll adds it to the command lines of its own children.
constexpr const char* kUsage =
    "usage: play-through --save FILE [--shots DIR] SCRIPT\n"
    "       play-through --help\n"
    "  --save FILE  the SQLite save the game plays on (made when missing)\n"
    "  --shots DIR  where the screenshot steps write their pictures (half size PNG)\n"
    "The game starts as fps starts it, in a hidden window (set SDL_VIDEODRIVER=offscreen where\n"
    "there is no display), and plays SCRIPT: one step a line, '#' starts a comment, words are\n"
    "split at blanks and a word in double quotes may hold blanks. TARGET is the name of a shown\n"
    "panel (HomePanel) or of an active object (the first-launch prompts' canvases); PATH is a\n"
    "widget's path below it (Bg/BtnStart), where Name[i] is the i-th shown child of that name\n"
    "from 0 (Content/Item[2]). Frames run at the game's fixed 1/60 s.\n"
    "  tap TARGET PATH              a finger down and up on the widget's centre\n"
    "  dismiss TARGET PATH          taps the widget while TARGET stays open (a pop-up some runs\n"
    "                               show), again while its button takes no tap, until it closes\n"
    "  hold TARGET PATH SECONDS     down, still that long, then up\n"
    "  drag TARGET PATH DX DY [N]   down on the widget, moved by DX, DY pixels in N steps (5)\n"
    "  wait-open TARGET [FRAMES]    until TARGET is shown; fails after FRAMES (1800)\n"
    "  wait-closed TARGET [FRAMES]  until TARGET is gone or hidden; the same cap\n"
    "  wait-shown TARGET PATH [FRAMES]  until the widget is shown; the same cap\n"
    "  wait-scene NAME [FRAMES]     until the scene NAME is the active one; the same cap\n"
    "  wait N frames | wait S seconds\n"
    "  type TEXT                    types TEXT into the field being edited, as the keyboard does\n"
    "  key backspace|return         presses and lets go of the key\n"
    "  dump TARGET                  prints the paths of TARGET's shown widgets\n"
    "  never TARGET                 fails the run if TARGET opens later in this start\n"
    "  play-match [take|retry|refuse]  waits for the match the menu started and plays it to its\n"
    "                               result with the match runner's pilot; the revive offer is\n"
    "                               answered as told (take)\n"
    "  check KEY OP VALUE           the saved key compared: = != < <= > >= (the order ones for\n"
    "                               numbers); VALUE 'kept' is the value the last 'keep' saw\n"
    "  check KEY absent|present\n"
    "  wait-key KEY OP VALUE [FRAMES]  until the saved key compares so; the cap of wait-open\n"
    "  keep KEY                     remembers the key's value, across restarts\n"
    "  screenshot NAME              writes the frame to DIR/NAME.png (nothing without --shots)\n"
    "  restart                      closes the game and starts it again, in a new process, on\n"
    "                               the same save\n"
    "  days N                       puts the game's clock N days forward, for this start and the\n"
    "                               ones after it\n"
    "  ads fill|nofill|fail         how the ad network answers from now on: every ad loads and\n"
    "                               shows, no ad loads (\"No Fill\"), or ads load and fail to "
    "show\n"
    "  open NAME [common|popup]     opens a panel by name, for the panels the menu has no way to\n"
    "                               open: on the common layer in place of the menu page shown,\n"
    "                               which hides; as a pop-up over it\n"
    "A step that fails ends the run with exit status 1 and names the script's line.\n";

// The fields stay empty until their argument is seen. Once Parse returns without help set, save
// and script both hold a value, so the code after it dereferences them without asking again.
struct Options {
  std::optional<std::filesystem::path> save;
  std::optional<std::filesystem::path> shots;
  std::optional<std::filesystem::path> script;
  // A child process plays one section; the parent plays none itself.
  std::optional<std::size_t> section;
  bool help = false;
};

// Not derived from std::exception, so main can tell a wrong command line (usage text, status 2)
// from a run that failed (status 1).
struct UsageError {
  std::string message;
};

// Reads options and the script in any order. An option given twice keeps its last value, while a
// second script is refused.
Options Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Help does not end the parsing, so an unknown argument after it still throws.
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      continue;
    }
    if (arg == "--save" || arg == "--shots" || arg == "--section") {
      // Checked before the index moves on, so the read below stays within argc. The next word is
      // taken as the value even when it begins with a dash.
      if (i + 1 >= argc) throw UsageError{std::string(arg) + " needs a value"};
      const std::string value = argv[++i];
      if (arg == "--save") {
        options.save = value;
      } else if (arg == "--shots") {
        options.shots = value;
      } else {
        const auto section = engine::TextFormat::ParseWhole<std::size_t>(value);
        if (!section) throw UsageError{"--section needs a whole number"};
        options.section = *section;
      }
      continue;
    }
    // A script whose name begins with a dash ends up here too; it can be passed with a directory
    // in front, as ./-name.
    if (arg.starts_with("-")) throw UsageError{"unknown argument \"" + std::string(arg) + "\""};
    if (options.script) throw UsageError{"one script at a time"};
    options.script = std::string(arg);
  }
  // These checks wait for the end of the loop because the arguments may come in any order; asking
  // for help lifts both.
  if (!options.help && !options.save) throw UsageError{"--save FILE is needed"};
  if (!options.help && !options.script) throw UsageError{"a SCRIPT is needed"};
  return options;
}

// Runs in a child process and needs options.section set and in range, which main has checked. A
// failure leaves as an exception that main turns into exit status 1, and that status is what
// PlayAll sees in the parent.
int PlaySection(const PlayScript& script, const Options& options) {
  GameBoot::RegisterAdLayer();
  PlaySession session(script, *options.section, {*options.save, options.shots});
  session.Run();
  return 0;
}

// Each section in a process of its own: a restart closes the game as completely as a player's.
int PlayAll(const PlayScript& script, const Options& options) {
  for (std::size_t section = 0; section < script.sections().size(); ++section) {
    // The child's whole command line is built again from the parsed options. For the first section
    // it reads: play-through --save FILE --section 0 SCRIPT, with --shots DIR before the script
    // when one was given.
    std::vector<std::string> args = {"play-through", "--save", options.save->string(), "--section",
                                     std::to_string(section)};
    if (options.shots) args.insert(args.end(), {"--shots", options.shots->string()});
    args.push_back(options.script->string());
    std::vector<char*> argv;
    // These pointers lead into the strings of args, so args must neither grow nor change from here
    // until execv. The null added after them marks the end of the list for execv.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    // Empties the stdio buffers before the process is copied, so no pending text is held by both
    // parent and child.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start the game's process");
    if (child == 0) {
      // Starts the running binary itself, whatever argv[0] or the working directory says. execv
      // returns only when it fails, so the two lines after it are the failure path.
      execv("/proc/self/exe", argv.data());
      std::perror("play-through: cannot start the game again");
      // Leaves without the exit handlers and buffer flushes that belong to the parent. The parent
      // then reports exit status 127.
      _exit(127);
    }
    int status = 0;
    // Waiting here keeps the sections strictly one after another, so two games never play on the
    // same save at once within a run.
    if (waitpid(child, &status, 0) != child) throw std::runtime_error("lost the game's process");
    // WEXITSTATUS has a meaning only after a normal exit, hence the order of the two tests. The
    // first failed section ends the run, as the later ones go on from the save it leaves. Sections
    // count from 0 but are reported from 1: index 2 of 3 prints as "start 3 of 3".
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "play-through: %s: start %zu of %zu failed (%s %d)\n",
                   script.name().c_str(), section + 1, script.sections().size(),
                   WIFEXITED(status) ? "exit status" : "signal",
                   WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
      return 1;
    }
  }
  std::printf("play-through: %s: %zu starts played\n", script.name().c_str(),
              script.sections().size());
  return 0;
}

}  // namespace

// Serves as both parent and child: with --section it plays that one section in this process,
// without it it starts a child for each section.
int main(int argc, char** argv) {
  try {
    const Options options = Parse(argc, argv);
    if (options.help) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    // The parent and each child load the script for themselves, so the file must stay the same
    // during a run or the section numbers no longer match.
    const PlayScript script = PlayScript::Load(*options.script);
    if (options.section) {
      // Sections count from 0, so a script with three of them accepts 0 to 2.
      if (*options.section >= script.sections().size())
        throw UsageError{"the script has no section " + std::to_string(*options.section)};
      return PlaySection(script, options);
    }
    return PlayAll(script, options);
  } catch (const UsageError& e) {
    std::fprintf(stderr, "play-through: %s\n%s", e.message.c_str(), kUsage);
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "play-through: %s\n", e.what());
    return 1;
  }
}
