#include "pdf_helper/packaged_font.h"

#include <fontconfig/fontconfig.h>

namespace keldora {

void UseOnlyThePackagedFont() {
  FcConfig* config = FcConfigCreate();
  if (config == nullptr) return;
  const auto* file = reinterpret_cast<const FcChar8*>(KELDORA_PDF_FONT_FILE);
  // FcConfigSetCurrent takes a reference of its own.
  if (FcConfigAppFontAddFile(config, file)) FcConfigSetCurrent(config);
  FcConfigDestroy(config);
}

}  // namespace keldora
