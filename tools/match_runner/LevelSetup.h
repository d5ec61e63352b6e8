#pragma once
#include <string>

// Stands in for the menu root's loads of a PVE level and a mountain-snipe chapter: the choice
// the level and chapter pages would have saved, then the set-up command the menu root sends.
// Each returns the map to load and throws engine::EngineError for a level or chapter that does
// not exist.

// PVE levels are numbered from 1 to the level table's last.
std::string SetUpPveLevel(int level);
// Chapters are numbered from 0; `level` is the level reached in the chapter, from 0.
std::string SetUpChapter(int chapter, int level);

// The player goes into the match without a helmet: a helmet takes half of every hit, rounded
// down, so against a chapter's 1-point shots it would keep the player alive for ever.
void GoWithoutHelmet();
