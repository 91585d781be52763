// The maker's home page, opened from the banner and the About box's link;
// set when the program is configured (VARDEX_HOME_PAGE).
#pragma once

inline constexpr char kHomePage[] = VARDEX_HOME_PAGE;
