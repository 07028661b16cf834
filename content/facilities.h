// This edition's facility table: the main-story chapters, the free scenarios and the places of
// the town, index = id.
#pragma once

#include "menu/scenario_hub.h"

// The compiled-in table (built on first use, never changed afterwards).
const FacilityRecord (&FacilityTable())[kFacilityCount];

// The shops among the town's places (each opens its shop of content/shops.h).
const int kFacilityWeaponShop = 5;
const int kFacilityArmourShop = 6;
const int kFacilityItemShop = 7;
const int kFacilityBookShop = 8;
const int kFacilityMarket = 24;

// Scene banks of the hub's scenes.
const int kHubSceneBankStory = 20;
const int kHubSceneBankFree = 21;
const int kHubSceneBankTown = 22;
// The town bank's scene of the great hall's way up into the town (no facility of its own): the
// party comes up into the square and goes on to the hub's main menu.
const int kTownWayUpScene = 30;

// The index of a record's scene inside its category's bank.
int HubSceneIndex(int id);
