// This edition's facility table: the main-story chapters, the free scenarios and the places of
// the town, index = id.
#pragma once

#include "menu/scenario_hub.h"

// The compiled-in table (built on first use, never changed afterwards).
const FacilityRecord (&FacilityTable())[kFacilityCount];

// Scene banks of the hub's scenes.
const int kHubSceneBankStory = 20;
const int kHubSceneBankFree = 21;
const int kHubSceneBankTown = 22;

// The index of a record's scene inside its category's bank.
int HubSceneIndex(int id);
