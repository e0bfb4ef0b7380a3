#pragma once

#include "profile/cards/ennemy_data.h"

// Gives a card its warden.
void DressWarden(EnnemyData& card);

// The card's figure alone, moving, for a canvas.
Template WardenFigureTemplate(const EnnemyData& card);
