/*
 * Gathers the registration functions of the search families behind one entry point, so a caller
 * needs none of the family headers itself.
 */
#include "engine/search/SrchRegistry.h"

#include "engine/search/SrchArea.h"
#include "engine/search/SrchAttribute.h"
#include "engine/search/SrchChord.h"
#include "engine/search/SrchGlobalArrayClear.h"
#include "engine/search/SrchGlobalArrayPut.h"
#include "engine/search/SrchGlobalArrayRead.h"
#include "engine/search/SrchGlobalArraySort.h"
#include "engine/search/SrchNavigation.h"
#include "engine/search/SrchNoteInfo.h"
#include "engine/search/SrchProb.h"
#include "engine/search/SrchRelation.h"
#include "engine/search/SrchSongQuery.h"
#include "engine/search/SrchSwing.h"

void RegisterAllSearchFunctions()
{
    // Makers go into the factory by class name; a new family needs both its include above and a
    // call here before rule text can name its functions.
    RegisterSrchProb();
    RegisterSrchSongQuery();
    RegisterSrchNavigation();
    RegisterSrchAttribute();
    RegisterSrchRelation();
    RegisterSrchArea();
    RegisterSrchChord();
    RegisterSrchSwing();
    RegisterSrchGlobalArrayPut();
    RegisterSrchGlobalArrayRead();
    RegisterSrchGlobalArrayClear();
    RegisterSrchGlobalArraySort();
    RegisterSrchNoteInfo();
}
