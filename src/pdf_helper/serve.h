// The helper kept for a whole session: printouts read one after another as frames
// (base/pdf_helper_frames.h), each drawn into memory and answered with its PDF or the reason it
// failed, so that the libraries and the font are loaded once, not for every printout.
#pragma once

namespace keldora {

// Serves requests from `input` with answers on `output`, both descriptors staying the
// caller's, until the input ends between two printouts: 0 then. A request that breaks the
// frames ends the serving with EPROTO; a read or write that fails, with its error number.
int ServePrintouts(int input, int output);

}  // namespace keldora
