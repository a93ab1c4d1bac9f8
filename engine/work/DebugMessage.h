#pragma once
// A development aid: collects text lines, optionally stamped with the local
// time and the free memory, and writes them to a text file (CR LF line
// ends). Nothing in the program creates one.

#include "engine/work/ExString.h"

#include <filesystem>
#include <memory>

class CDebugMessage {
public:
    CDebugMessage() = default;
    virtual ~CDebugMessage() = default;

    void AddMsg(const CExString& line);
    // Appends "text : local time : free physical memory : free address space\n".
    void AddMemMsg(const CExString& text);
    void ClearMsg();
    void DispMsg() const {}
    // Writes every line as stored (stamped lines end with a line feed, others
    // have none); the file is replaced as a whole. Nothing without lines.
    void WriteMsg(const std::filesystem::path& path) const;

    int GetCount() const { return m_pList ? static_cast<int>(m_pList->size()) : 0; }

private:
    std::unique_ptr<CExStringList> m_pList;
};
