// The helper's fonts: the one font it draws with, and nothing of the system's font setup.
#pragma once

namespace keldora {

// Makes fontconfig know only the packaged font file (KELDORA_PDF_FONT_FILE, found when the
// program was built), so that a printout does not pay for parsing every configuration file and
// reading the caches of every font on the system. Where that file is missing, the system's own
// configuration finds the font as before. Called once, before any drawing.
void UseOnlyThePackagedFont();

}  // namespace keldora
