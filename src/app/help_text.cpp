#include "app/help_text.h"

namespace keldora {
namespace {

constexpr const char* kBeforeFolder = R"(Usage: keldora [--help | --version]

A full-screen reference guide on stainless steels for the terminal: reference
documents in a pager, one alloy's properties on a data sheet, tables that
compare the alloys, weight tables and calculators, and printouts of all of it.
It needs a terminal of at least 80 columns and 25 rows.

  --help      show this help and exit
  --version   show the name and release and exit

Keys
  Main menu       A to T open the topic of that letter; / searches the
                  library; Q quits and leaves the farewell page on the screen
  Sub-menus       a letter opens its document; Q or ENTER goes back
  Viewer          Up, Down, PgUp, PgDn, Home, End move; / asks for words and
                  finds the next line holding them, n the next match, N the
                  previous one; P prints; ENTER (or ESC) goes back
  Library search  type words and ENTER; in the results Up, Down, PgUp, PgDn,
                  Home and End move, ENTER opens the document at the line,
                  / searches again, ESC goes back
  Alloy list      type a designation (304, 17-4PH) and ENTER; 0 or ENTER
                  alone goes back
  Print offer     P prints, the space bar or any other key goes on
  Property guide  1 to 5 open a document, C the next page, P prints the page,
                  ENTER goes back
  Weight table    N another alloy, A the calculators, P prints, Q the menu;
                  a calculator ends with an empty first answer
  Line input      Backspace erases, ENTER ends the answer
  Anywhere        Ctrl-L redraws, Ctrl-Z suspends, Ctrl-C ends at once
  Mouse           a click on a menu line, an alloy in the list or a search
                  result chooses it, a click on a prompt answers it; the
                  wheel scrolls the viewer and moves the search results' bar

Environment
  KELDORA_DATA             the folder with the documents and YOVADATA
  KELDORA_PRINTER          where printouts go (see Printing)
  KELDORA_PRINTER_CHARSET  cp437: send code page 437 bytes as they are, for a
                           printer that speaks it (otherwise UTF-8)
  KELDORA_SOUND            off: no cues (they sound as the terminal bell)
  KELDORA_MOUSE            off: leave the mouse to the terminal
  NO_COLOR                 not empty: no colours, prompts in reverse video
  ESCDELAY                 milliseconds to wait for the rest of a key after
                           ESC (25 when unset)
  TERM                     the terminal type
  LANG, LC_ALL             frames and glyphs in Unicode in a UTF-8 locale, in
                           the terminal's line drawing (or ASCII) in others
  PAPERSIZE                paper size of PDF printouts (else /etc/papersize;
                           Letter when neither is set)

Data folder
  The documents and the alloy file YOVADATA are read from one folder, the
  first of:
    1. KELDORA_DATA, when it is set and not empty; it must name a folder the
       user may read;
    2. the current folder, when it holds YOVADATA or any of the documents;
    3. the installed data folder, )";

constexpr const char* kAfterFolder = R"(,
       or share/keldora beside the folder of the program (an installation
       staged or moved to another prefix).
  An empty YOVADATA is created in the chosen folder when it is missing. When no
  folder qualifies, or the chosen one may not be read, keldora says so on
  standard error and ends with status 1.

Printing
  Printouts go to the destination KELDORA_PRINTER names:
    unset       keldora-print.txt in the current folder, appended to
    a path      that file or device, appended to
    |command    one run of the command per printout, which gets the
                printout on its standard input and its subject in
                KELDORA_PRINT_TITLE
    a folder    an existing folder: one PDF file per printout, named
                "YYYY-MM-DD HH.MM.SS <subject>.pdf"
  For example:
    KELDORA_PRINTER='|lp -t "$KELDORA_PRINT_TITLE"' keldora
    KELDORA_PRINTER="$HOME/steel-notes.txt" keldora
    KELDORA_PRINTER=/dev/usb/lp0 KELDORA_PRINTER_CHARSET=cp437 keldora
    KELDORA_PRINTER="$HOME/Documents" keldora
  On exit, lines on standard error say where the printouts went.

Files
  keldora-print.txt   printouts while KELDORA_PRINTER is unset, in the
                      folder keldora was started in
  YOVADATA            the alloy file, created empty in the data folder when
                      it is missing
  *.pdf               printouts, in the folder KELDORA_PRINTER names

Exit status
  0 after Q; 1 when a failure ends the program (a line on standard error names
  it, the file and the folder), when no data folder is found or when there is
  no terminal; 2 for a wrong argument. A signal that ends keldora ends it as
  that signal.

See keldora(1).
)";

}  // namespace

std::string HelpText() { return std::string(kBeforeFolder) + KELDORA_INSTALLED_DATA + kAfterFolder; }

}  // namespace keldora
