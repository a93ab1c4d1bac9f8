#include "platform/Random15.h"

#include <ctime>

Random15::Random15() { SeedFromTime(); }

void Random15::SeedFromTime() { m_state = static_cast<uint32_t>(std::time(nullptr)); }
