/*
 * Keeps the one installed codec pointer in a function-local static, null until Install sets it.
 */
#include "engine/work/QuarnDatExpCodec.h"

namespace {

const IQuarnDatExpCodec*& Installed()
{
    static const IQuarnDatExpCodec* codec = nullptr;
    return codec;
}

} // namespace

const IQuarnDatExpCodec* IQuarnDatExpCodec::Get() { return Installed(); }

void IQuarnDatExpCodec::Install(const IQuarnDatExpCodec* codec) { Installed() = codec; }
