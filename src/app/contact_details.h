// The sponsor's and the software developer's contact details, shown on the exit screen.
// One place, so a release for another office changes only this file.
#pragma once

#include <string_view>

namespace keldora::contact {

inline constexpr std::string_view kSponsorName = "Yovanine";
inline constexpr std::string_view kSponsorStreet = "1400 Meridian Quay, Suite 9";
inline constexpr std::string_view kSponsorTown = "Port Calder, Ontario, Canada  X0X 0X0";
inline constexpr std::string_view kSponsorTelephone = "(555) 010-4477";
inline constexpr std::string_view kSponsorFax = "(555) 010-4478";
inline constexpr std::string_view kSponsorTelex = "06-000000";
// 52 characters, so that the developer line is 75 characters in all.
inline constexpr std::string_view kDeveloper = "Orly Fennick, 40 Tamsin Lane, Port Calder ON X0X 0X0";

}  // namespace keldora::contact
