// The walk through the campaign's scripts from a new game, shared by the content tests: following
// what the scripts do (facilities they open, scenes they continue into, floors they lead to,
// objects they show, companions they bring in), it gathers what the scripts open, tell, give and
// use.
//
// Every branch of a script counts as taken, and the hub, the town and their lists are taken as
// open: the walk answers what the content holds and uses, never what a player can reach. Whether
// a player gets somewhere is proved by playing with the keys on the real frame loop
// (tests/journey/ways_home_test.cpp, town_keys_test.cpp and the chapters' keyed plays).
#pragma once

#include <set>
#include <utility>

struct ScriptWalk {
    std::set<int> facilities;
    std::set<std::pair<int, int>> scenes;
    std::set<int> maps;                         // fixed maps entered
    std::set<int> generated;                    // generated dungeons entered or shown by the record
    std::set<std::pair<int, int>> shownStates;  // hidden floor states some script shows
    std::set<int> units;                        // companions who join (and forms they take)
    std::set<int> messages;
    // What the coverage check counts.
    std::set<int> words;      // script commands run by some reached script
    std::set<int> items;      // items a reached script hands out (gifts, chests)
    std::set<int> shops;      // shops a reached script or facility opens
    std::set<int> enemies;    // units met in the reached scripts' battles
    bool grew = false;

    template <typename T>
    void Add(std::set<T>& s, const T& v) {
        if (s.insert(v).second) grew = true;
    }
};

// Facilities the hub itself opens (not a script) while the party holds their item: the king of
// kings' road, while the party holds the sealed king's crest. {facility, item}.
extern const std::pair<int, int> kOpenedWhileHeld[1];
// True for a facility the hub opens by an item held.
bool IsOpenedWhileHeld(int facility);

// Walks the campaign's scripts from a new game until nothing new turns up.
ScriptWalk WalkTheScripts();
