#include "kit/program_end.h"

#include "base/failure.h"
#include "files/files.h"

namespace keldora {

void EndProgram(int status) {
  CloseFile();
  throw ProgramEnd{status, 0};
}

}  // namespace keldora
