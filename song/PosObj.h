#pragma once
// Locates a selected item: its track, the item itself (a block or an event
// position) and, for an event, the block that holds it. Owns nothing.

#include "platform/WinTypes.h"

class CPosObj {
public:
    CPosObj() = default;
    CPosObj(POSITION track, POSITION item, POSITION block) : m_posTrack(track), m_posItem(item), m_posBlock(block) {}
    virtual ~CPosObj() = default;

    POSITION m_posTrack = nullptr;
    POSITION m_posItem = nullptr;
    POSITION m_posBlock = nullptr; // null for blocks and tracks
};
