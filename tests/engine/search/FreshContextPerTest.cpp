// Each test of this program starts with a fresh engine context.

#include "support/FreshQuarnContext.h"

namespace {

const bool g_installed = vxtest::InstallFreshQuarnContext();

} // namespace
