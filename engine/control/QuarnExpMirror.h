#pragma once
// The expression tree as a mirror of the work tree: one expression track
// per work track and one expression block per work block, linked to them;
// and the thinning of a tree to the tracks of the master part and of the
// selected work tracks. Static operations; nothing is owned.

class CQuarnExp;
class CQuarnWrk;

class CQuarnExpMirror {
public:
    CQuarnExpMirror() = delete;

    // Empties the tree, then mirrors the work; 0, or 1 without either.
    static int CreExpFromWrk(CQuarnWrk* wrk, CQuarnExp* exp);
    // Keeps, renumbered 0, 1, 2 ..., the tracks whose linked work track is
    // the master track (number 0) or selected; tracks without a link are
    // dropped. 1 (the tree emptied) when a kept track's new number is taken.
    static int DeleteExpTrkNonSel(CQuarnWrk* wrk, CQuarnExp* exp);
};
