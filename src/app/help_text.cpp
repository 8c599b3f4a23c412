#include "app/help_text.h"

#include <filesystem>

#include "app/data_folder.h"

namespace keldora {
namespace {

constexpr const char* kBeforeFolder = R"(Usage: keldora [-h | --help | -V | --version]
       keldora COMMAND [OPTIONS] [ARGUMENTS]

A full-screen reference guide on stainless steels for the terminal: reference
documents in a pager, one alloy's properties on a data sheet, tables that
compare the alloys, weight tables and calculators, and printouts of all of it.
It needs a terminal of at least 80 columns and 25 rows. The commands below give
the same data to scripts.

  -h, --help      show this help and exit
  -V, --version   show the name and release and exit

Commands
  They print on standard output and never use the terminal, so they work in
  pipes, from cron and over ssh. Each takes --units si|us and --help. Text
  follows --units, else the units the guide remembers or KELDORA_UNITS; CSV
  and JSON follow --units alone, US units without it, so that a script always
  gets the same keys. All but show also take --format text|csv|json (text as
  the screen shows it; CSV as RFC 4180; JSON one object a record, units named
  in the keys). Choices are taken in any letter case. Control characters from
  the data files are shown as escapes such as \e. -- ends the options.
  grades                      every grade with its UNS and EN numbers
  sheet GRADE                 the property sheet of a grade
  compare GRADE GRADE...      two to four grades side by side, between blanks
                              or commas, * marking the best value of a line
  weight SHAPE GRADE DIM...   a piece's weight (--pieces N for several): plate
                              or sheet LENGTH WIDTH THICKNESS|GAUGE (16ga, 3
                              to 30), bar DIAMETER LENGTH, wire GAUGE|DIAMETER
                              LENGTH (AWG 4/0 or 0000 to 40; 0.081 is inches),
                              pipe OUTSIDE-DIAMETER WALL LENGTH or pipe NPS
                              SCHEDULE LENGTH (1/8 to 24 or DN6 to DN600; 5S,
                              10S, 40S, 80S, 40, 80, 160, XXS), square SIDE
                              LENGTH, hex ACROSS-FLATS LENGTH, flat WIDTH
                              THICKNESS LENGTH, tube [WIDTH] HEIGHT|SIDE WALL
                              LENGTH, angle LEG [LEG] THICKNESS LENGTH;
                              dimensions with their units (10mm, 2.5cm, 3m,
                              0.25in, 10ft), more than 0 and at most 10 km
  weight --list FILE          a cut list (- for standard input), CSV lines of
                              shape,grade,dimensions...,pieces: each line's
                              weight, the totals by grade and overall
  search WORD...              lines of the documents that hold every word, as
                              FILE:LINE:COLUMN: text; -c (--count) counts
                              them, -l (--files-with-matches) names the files
  show DOCUMENT               a document as text, by its title or file name;
                              show --list lists them, --raw keeps its control
                              characters
  export                      the whole alloy table: every grade's sheet, or
                              all the records
  xref GRADE... | --all       every name of the grades in the standards (UNS,
                              EN and W.Nr., JIS, GB/T), identical or
                              comparable and how it differs
  find CONDITION...           the grades that meet every KEY OP VALUE, KEY any
                              key of export's records, OP < <= = != >= >
                              (quote < and > from the shell); best first by
                              the first key, or --sort KEY (-KEY highest
                              first); the text says how many were left out
                              for want of a value
  crc --f1 N --f2 N --f3 N    the corrosion resistance class of EN 1993-1-4
                              Annex A and its grades, or from the place:
                              --inside, --sea KM [--baltic], --road KM,
                              --tunnel, --so2 UG_PER_M3, --washing
                              rain|cleaning|none
  A grade is named in any standard: 316L, S31603, 1.4404, X2CrNiMo17-12-2,
  SUS316L, 022Cr17Ni12Mo2; letter case, blanks and then hyphens do not
  matter. A name only comparable to a grade is noted on standard error; one
  several grades share is refused with status 1 and the grades it could be.
  For example:
    keldora compare 304L 316L 2205 --units si
    keldora weight plate 304 2000mm 1000mm 6mm
    keldora weight pipe 316L 2in sch40s 6m --pieces 4
    keldora export --format csv > grades.csv
    keldora find 'pren>=32' 'yield_strength_mpa>=450' family=duplex
    keldora crc --sea 0.5 --so2 5 --washing rain

Keys
  Help            ? or F1 on any screen shows its keys; any key goes back
                  (where text is typed, ? is typed and only F1 shows them)
  Main menu       A to T open the topic of that letter; / searches the
                  library; Q quits and leaves the farewell page on the screen
  Sub-menus       a letter opens its document; Q or ENTER goes back
  Viewer          Up, Down, PgUp, PgDn, Home, End move, and so do k and j
                  (Ctrl-P, Ctrl-N), b and Space (f), g and G (<, >); / asks
                  for words and finds the next line holding them ("Not
                  found" when none does), n the next match, N the previous
                  one; P prints; ENTER, ESC or q goes back
  Library search  type words and ENTER; in the results Up, Down, PgUp, PgDn,
                  Home, End and the viewer's letters for them move, ENTER
                  opens the document at the line, / searches again, ESC or
                  q goes back
  Alloy list      type a designation and ENTER: AISI (304, 2205), UNS
                  (S32205), EN (1.4462), JIS (SUS304), GB/T (06Cr19Ni10) or
                  a common name; a comparable name is noted on the sheet;
                  two to four between blanks or commas (304L 316L 2205)
                  compare them side by side, the best values bright;
                  conditions (pren>=32 family=duplex) list the grades that
                  meet them, best first; + or - and ENTER turn the page of
                  the modern grades; 0 or ENTER alone goes back
  Print offer     P prints, the space bar or any other key goes on; on the
                  property sheet M lists the grade's specified minimums and
                  X its names in the standards
  Units           U switches between US and SI units at the print offer of
                  the property sheet and of the comparison, on the weight
                  table, in the calculator menu and as a calculator's first
                  answer; the choice is remembered.
                  In SI the wire calculator takes mm, or a gauge after G (G12)
  Property guide  1 to 5 open a document, C the next page, E the corrosion
                  resistance class of a place (EN 1993-1-4), P prints the
                  page, ENTER goes back
  Weight table    N another alloy, A the calculators, P prints, Q the menu;
                  a calculator ends with an empty first answer
  Calculators     A to D wire, rounds, sheet or plate, pipe by diameter; E
                  pipe by size and schedule (2 40S, or DN 50 40S in SI), F
                  square, G hexagon and H flat bar, I square or rectangular
                  tube, J angle, K sheet by gauge: each with its pieces and
                  the total of the visit
  Line input      Backspace erases, ENTER ends the answer
  Anywhere        Ctrl-L redraws, Ctrl-Z suspends, Ctrl-C ends at once; q
                  also quits from the notice of a window too small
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
  KELDORA_UNITS            si or us: the units, over the remembered ones
  XDG_CONFIG_HOME          the folder of keldora/settings, where the units
                           are remembered (~/.config when unset)
  HOME                     the ~ of ~/.config
  PAPERSIZE                paper size of PDF printouts (else /etc/papersize;
                           then Letter, or with libpaper 2 the locale's)
  SOURCE_DATE_EPOCH        seconds since 1970: the date PDF printouts carry,
                           so that the same printout makes the same bytes

Data folder
  The documents and the alloy file YOVADATA are read from one folder, the
  first of:
    1. KELDORA_DATA, when it is set and not empty; it must name a folder the
       user may read;
    2. the current folder, when it holds YOVADATA;
    3. the installed data folder: share/keldora beside the folder of the
       program, here )";

constexpr const char* kAfterFolder = R"(.
  An empty YOVADATA is created in the chosen folder when it is missing. When no
  folder qualifies, or the chosen one may not be read, keldora says so on
  standard error and ends with status 1.

Printing
  A printout that takes longer than half a second says on the bottom row
  which page it is on, and when it waits for the printer, until it is done.
  At a printer's failure message the space bar loses the line and goes on;
  ESC gives up the rest of the printout.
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
  YOVAMODERN          the modern grades; designations.tsv their UNS and EN
                      numbers and names, grade_names.tsv every name in the
                      standards, families.tsv their families, minimums.tsv
                      the standards' specified minimums; all may be missing
  ~/.config/keldora/settings
                      "units = si" or "units = us", written by the units
                      key; a damaged file is reported and ignored
  *.pdf               printouts, in the folder KELDORA_PRINTER names

Exit status
  0 after Q (or q on the small-window notice); 1 when a failure ends the
  program (a line on standard error names it, the file and the folder), when
  no data folder is found or when there is no terminal; 2 for a wrong
  argument. A signal that ends keldora ends it as that signal. A command ends
  with 0 when done; 1 for a failure, named on standard error: a missing data
  file or folder, an unknown grade or document (and, for search, as for grep,
  when no line matches, and for find when no grade does); 2 for a wrong
  command line, named on standard error with what would be taken.

See keldora(1).
)";

}  // namespace

std::string HelpText() {
  const DataFolderPlaces places = DataFolderPlacesOfThisRun();
  std::string folders = places.installed.string();
  if (!places.configured.empty())
    folders += ",\n       or else " + places.configured.string() + ", where the build was set to install it";
  return kBeforeFolder + folders + kAfterFolder;
}

}  // namespace keldora
