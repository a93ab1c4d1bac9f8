#pragma once
// Test-only: what the tests of the phrase-library, trill and turn
// expressions share. A part made from events in engine ticks (480 per
// quarter note) under a 4/4 master, with the expression tree over it, and a
// phrase library of the test's own in a fresh temporary folder, its files
// written through the engine's writer. Event helpers and block listings
// come from the toolbox fixtures (vxedit: N, C, P, T, Dump; vxshape:
// Pattern, Bends, Controls, FreeMarker, FreeTempo).
//
//   lib_test::Library lib;
//   lib.Put("vib.mid", vxshape::Bends({{0, 0}, {120, 600}}));
//   lib_test::LibWork w({vxedit::N(480, 60, 100, 480)});
//   w.Add<CQuarnExpFileSmfContPb2>(w.Notes({0}), "vib.mid", BYTE{0}, LONG{0}, LONG{480}, WORD{100});
//   EXPECT_EQ(w.Run(), 0);

#include "engine/work/QuarnCash.h"
#include "engine/work/QuarnErr.h"
#include "engine/work/QuarnFileIO.h"
#include "engine/work/QuarnWrkUtilShapeFixture.h"
#include "support/ExpTestKit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace lib_test {

using exp_test::Sc;
using vxedit::C;
using vxedit::N;
using vxedit::P;
using vxtest::SongEvent;

// The library folder of one test: made empty, set as the engine's library
// path with a fresh cache and message list, removed at the end.
class Library {
public:
    Library()
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / "vx_lib_XXXXXX").string();
        m_path = ::mkdtemp(tmpl.data());
        CQuarnUtil::SetLibPath(CExString(m_path.string()));
        CQuarnCash::Clear();
        CQuarnErr::Clear();
    }
    ~Library()
    {
        CQuarnCash::Delete();
        CQuarnErr::Delete();
        CQuarnUtil::SetLibPath("");
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    void Put(const std::string& name, CQuarnWrkEvntOwnList list) const
    {
        CQuarnFileIO io;
        io.SetEvntList(&list);
        ASSERT_EQ(io.Save(m_path / name), 1) << io.GetErrMsg();
    }
    const std::filesystem::path& Path() const { return m_path; }
    // How many files the cache holds.
    static int Cached()
    {
        CQuarnCash::SmfBufList* list = nullptr;
        CQuarnCash::GetSmfBufList(&list);
        return list ? list->GetCount() : 0;
    }

private:
    std::filesystem::path m_path;
};

// A part (engine ticks) under a master in 4/4 (plus what master holds), and
// the expression tree over it; expressions go to the part's block.
struct LibWork : exp_test::ExpTree {
    std::unique_ptr<CQuarnWrk> wrk;

    explicit LibWork(std::vector<SongEvent> part, std::vector<SongEvent> master = {})
    {
        master.insert(master.begin(), vxtest::TimeSig(0, 4, 4));
        wrk = vxtest::WorkBuilder().Master(std::move(master)).Part(std::move(part)).Build();
        Over(*wrk);
    }

    CQuarnWrkBlk* PartBlk() const { return wrk->Get(1)->Get(0); }
    // The part's note-on of that index, in block order.
    CQuarnWrkEvnt* Note(int index) const
    {
        for (CQuarnWrkEvnt* e : *PartBlk()->GetEvntList())
            if (e->IsNoteOn() && index-- == 0)
                return e;
        return nullptr;
    }
    // The part's events of those indices (any kind), in the order given.
    CQuarnWrkEvntList Evnts(std::initializer_list<int> indices) const
    {
        CQuarnWrkEvntList list;
        for (int i : indices) {
            POSITION pos = PartBlk()->GetEvntList()->FindIndex(i);
            list.AddTail(pos ? PartBlk()->GetEvntList()->GetAt(pos) : nullptr);
        }
        return list;
    }
    CQuarnWrkEvntList Notes(std::initializer_list<int> indices) const
    {
        CQuarnWrkEvntList list;
        for (int i : indices)
            list.AddTail(Note(i));
        return list;
    }
    std::string Dump() const { return vxedit::Dump(PartBlk()); }
    // The part's events of one status as listed by vxedit::Line.
    std::vector<std::string> Lines(BYTE status) const
    {
        std::vector<std::string> out;
        for (const CQuarnWrkEvnt* e : *PartBlk()->GetEvntList())
            if (e->GetStatus() == status)
                out.push_back(vxedit::Line(e));
        return out;
    }
};

} // namespace lib_test
