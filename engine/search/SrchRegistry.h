#pragma once
// Enters every search-function family of this library into the factory.
// Called once before rule text is loaded; entering a family twice is
// harmless. Done by an explicit call because a static library drops
// objects that only hold static initialisers.

void RegisterAllSearchFunctions();
