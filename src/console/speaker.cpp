#include "console/speaker.h"

#include "devices/devices.h"

namespace keldora {

void PlayTone(int hertz, int ticks) { CurrentDevices().speaker->Tone(hertz, ticks); }

}  // namespace keldora
