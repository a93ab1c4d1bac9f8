#pragma once
// A compact binary expression record left on a work event by rule
// evaluation. Here it is only the record's bytes; the expression registry
// gives them their meaning.

#include "platform/WinTypes.h"

#include <vector>

class CQuarnDatExpEvnt {
public:
    CQuarnDatExpEvnt() = default;
    explicit CQuarnDatExpEvnt(std::vector<BYTE> bytes) : m_bytes(std::move(bytes)) {}
    virtual ~CQuarnDatExpEvnt() = default;

    const std::vector<BYTE>& GetBytes() const { return m_bytes; }
    void SetBytes(std::vector<BYTE> bytes) { m_bytes = std::move(bytes); }

private:
    std::vector<BYTE> m_bytes;
};
