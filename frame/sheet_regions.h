// The image sheets and the named regions of them that the game draws. The game's draw code
// draws a region by its name (DrawRegion, frame/draw.h) and the picture generator
// (tools/pictures) paints the same region by the same name, so the two cannot disagree.
//
// New art: a row here (its sheet and rectangle), the painting in the generator at that region,
// and the draw at that region in the screen. A region that is a strip of cells (glow stages,
// animation frames, entries) names its first cell; Shifted moves it along the strip.
#pragma once

// A rectangle of a sheet in sheet pixels: left and top inside, right and bottom outside.
struct SheetRect {
    int left, top, right, bottom;
};

enum SheetId : int {
    kSheetChr64,
    kSheetMiniChr,
    kSheetBattleBackground,
    kSheetMoji,
    kSheetAt16,
    kSheetBackground,
    kSheetFloorMap,
    kSheetMapTiles,
    kSheetWindow,
    kSheetTrapAnimation,
    kSheetFace,
    kSheetEffect,
    kSheetOverlay,
    kSheetCount,
};

// The file under material/picture/enc/, its size and its colour key (0xRRGGBB).
struct SheetFile {
    const char* file;
    int width, height;
    unsigned key;
};

constexpr unsigned kSheetKey = 0xFE01FE;      // most sheets
constexpr unsigned kSheetKeyMoji = 0xFF00FF;  // digits and battle effects

constexpr SheetFile kSheetFiles[kSheetCount] = {
    {"chr64.enc", 960, 1536, kSheetKey},
    {"minichr.enc", 320, 1024, kSheetKey},
    {"batlhaikei.enc", 320, 2400, kSheetKey},
    {"moji.enc", 320, 864, kSheetKeyMoji},
    {"at16.enc", 640, 960, kSheetKeyMoji},
    {"zengamenhaikeiExYKT.enc", 320, 17520, kSheetKey},
    {"flmap.enc", 320, 960, kSheetKey},
    {"new_map_ex.enc", 320, 6000, kSheetKey},
    {"window.enc", 400, 3120, kSheetKey},
    {"wanaanime.enc", 640, 480, kSheetKey},
    {"kao.enc", 384, 6016, kSheetKey},
    {"effect.enc", 320, 2400, kSheetKey},
    {"w.enc", 320, 240, kSheetKey},
};

struct SheetRegion {
    int sheet;  // SheetId
    SheetRect rect;
    constexpr int Width() const { return rect.right - rect.left; }
    constexpr int Height() const { return rect.bottom - rect.top; }
};

// The region moved by (dx, dy): another cell of a strip.
constexpr SheetRegion Shifted(SheetRegion r, int dx, int dy) {
    return SheetRegion{r.sheet, {r.rect.left + dx, r.rect.top + dy, r.rect.right + dx, r.rect.bottom + dy}};
}

// A full-screen band (320x240) of a sheet, counted from the top.
constexpr SheetRegion Band(int sheet, int band) { return SheetRegion{sheet, {0, 240 * band, 320, 240 * band + 240}}; }

// ---- window.enc: panels, bars, cursors, pips and gauges ----------------------------------------
// A panel is a translucent fill drawn first and a frame drawn over it.
constexpr SheetRegion kRegionMessagePanelFill{kSheetWindow, {0, 912, 320, 976}};     // story window
constexpr SheetRegion kRegionMessagePanelFrame{kSheetWindow, {0, 976, 320, 1040}};
constexpr SheetRegion kRegionLowerPanelFill{kSheetWindow, {0, 1040, 320, 1094}};     // descriptions
constexpr SheetRegion kRegionLowerPanelFrame{kSheetWindow, {0, 1094, 320, 1148}};
constexpr SheetRegion kRegionListPanelFill{kSheetWindow, {0, 1152, 128, 1286}};      // lists, menus
constexpr SheetRegion kRegionListPanelFrame{kSheetWindow, {0, 1286, 128, 1420}};
constexpr SheetRegion kRegionWidePanelFill{kSheetWindow, {144, 1152, 304, 1312}};    // wide menus
constexpr SheetRegion kRegionWidePanelFrame{kSheetWindow, {144, 1312, 304, 1472}};
constexpr SheetRegion kRegionShopPanelFill{kSheetWindow, {0, 1420, 96, 1484}};       // the shop's menu
constexpr SheetRegion kRegionShopPanelFrame{kSheetWindow, {0, 1484, 96, 1548}};
// The records screen: one tall panel with a crest between the dates and the labyrinth's line.
constexpr SheetRegion kRegionRecordsPanelFill{kSheetWindow, {0, 2400, 316, 2554}};
constexpr SheetRegion kRegionRecordsPanelFrame{kSheetWindow, {0, 2554, 316, 2708}};
// The options screen: the panel behind a volume being edited.
constexpr SheetRegion kRegionVolumePanelFill{kSheetWindow, {0, 2720, 208, 2758}};
constexpr SheetRegion kRegionVolumePanelFrame{kSheetWindow, {0, 2758, 208, 2796}};
constexpr SheetRegion kRegionChoiceBarFill{kSheetWindow, {0, 272, 320, 291}};        // a choice's row
constexpr SheetRegion kRegionChoiceBarFrame{kSheetWindow, {0, 291, 320, 310}};
// Cursors in three glow stages, each stage one cell further along the strip.
constexpr SheetRegion kRegionRowArrow{kSheetWindow, {0, 152, 6, 157}};               // stages 6 apart
// The floor select's arrows in the same three stages: left, the way to the help, the pointer
// of the mission help.
constexpr SheetRegion kRegionLeftArrow = Shifted(kRegionRowArrow, 18, 0);
constexpr SheetRegion kRegionHelpArrow = Shifted(kRegionRowArrow, 36, 0);
constexpr SheetRegion kRegionMissionPointer = Shifted(kRegionRowArrow, 72, 0);
constexpr SheetRegion kRegionTabCursor{kSheetWindow, {0, 451, 32, 466}};             // stages 32 apart
constexpr SheetRegion kRegionMemberCursor{kSheetWindow, {0, 466, 91, 480}};          // stages 96 apart
constexpr SheetRegion kRegionRowCursor{kSheetWindow, {0, 480, 91, 494}};             // stages 96 apart
constexpr SheetRegion kRegionSlotCursor{kSheetWindow, {0, 494, 119, 508}};           // stages 14 down
// The speaker's highlight around a portrait: six positions 66 apart.
constexpr SheetRegion kRegionSpeakerHighlight{kSheetWindow, {0, 536, 66, 602}};
// The help list's cursor: a second cursor style, three glow stages 6 apart.
constexpr SheetRegion kRegionHelpCursor{kSheetWindow, {36, 152, 42, 157}};
// Level pips: an empty place, a skill level, a weapon level.
constexpr SheetRegion kRegionPipEmpty{kSheetWindow, {0, 416, 3, 422}};
constexpr SheetRegion kRegionPipSkill{kSheetWindow, {3, 416, 6, 422}};
constexpr SheetRegion kRegionPipWeapon{kSheetWindow, {9, 416, 12, 422}};
// Gauges: a frame, then the fill drawn to its length.
constexpr SheetRegion kRegionSpGaugeFrame{kSheetWindow, {0, 704, 52, 707}};
constexpr SheetRegion kRegionSpGaugeFill{kSheetWindow, {1, 708, 52, 709}};
constexpr SheetRegion kRegionHpGaugeFrame{kSheetWindow, {0, 720, 61, 723}};
constexpr SheetRegion kRegionHpGaugeFill{kSheetWindow, {1, 723, 60, 724}};
constexpr SheetRegion kRegionHpGaugeEmpty{kSheetWindow, {1, 727, 60, 728}};
constexpr SheetRegion kRegionExpGaugeFrame{kSheetWindow, {0, 752, 156, 755}};
constexpr SheetRegion kRegionExpGaugeFill{kSheetWindow, {1, 761, 156, 762}};
// The chaser gauge of the dungeon: its frame, its dark back, and the bar that fills from the
// bottom.
constexpr SheetRegion kRegionChaserGaugeFrame{kSheetWindow, {320, 227, 333, 328}};
constexpr SheetRegion kRegionChaserGaugeBack{kSheetWindow, {340, 230, 347, 326}};
constexpr SheetRegion kRegionChaserGaugeBar{kSheetWindow, {333, 230, 340, 326}};
// The battle's parts. The party panel is the lower panel above; its rows draw the HP and SP
// gauges above and the wait gauge here.
constexpr SheetRegion kRegionWaitGaugeFrame{kSheetWindow, {24, 106, 48, 109}};
constexpr SheetRegion kRegionWaitGaugeFill{kSheetWindow, {0, 112, 24, 113}};
// Ailment pips (8x8), one per ailment in the ailment order, 8 apart: 猛毒 麻痺 石化 凍傷 封魔
// 魅了 死亡.
constexpr SheetRegion kRegionAilmentPip{kSheetWindow, {0, 80, 8, 88}};
// Ailment icons (16x16) where the status records name them; 封魔's sits a row lower.
constexpr SheetRegion kRegionAilmentIcon{kSheetWindow, {160, 3088, 176, 3104}};        // 猛毒; 16 apart
constexpr SheetRegion kRegionAilmentIconSealed{kSheetWindow, {224, 3104, 240, 3120}};  // 封魔
// Element pips (8x8), one per element in the element order, 8 apart downwards.
constexpr SheetRegion kRegionElementPip{kSheetWindow, {312, 0, 320, 8}};
// The specials: the icon of a lasting special (16x16, twelve to a row from special 0; the cell
// of special s is Shifted(kRegionSpecialIcon, 16 * (s % 12), 16 * (s / 12))), the tree's hidden
// and learnable nodes (10x10), the spark over a learnable node (8x8) and the highlight over the
// node under the cursor (12x12, four cells 12 apart).
constexpr SheetRegion kRegionSpecialIcon{kSheetWindow, {208, 2800, 224, 2816}};
constexpr SheetRegion kRegionSpecialNodeHidden{kSheetWindow, {370, 0, 380, 10}};
constexpr SheetRegion kRegionSpecialNodeLearnable{kSheetWindow, {370, 90, 380, 100}};
constexpr SheetRegion kRegionSpecialSpark{kSheetWindow, {232, 45, 240, 53}};
constexpr SheetRegion kRegionSpecialTreeHighlight{kSheetWindow, {120, 396, 132, 408}};
// The target cursor (32x32, four glow stages 32 apart), the acting member's pointer (27x6, four
// bobbing cells 27 apart) and the mark under a dying foe (32x16, four cells 32 apart).
constexpr SheetRegion kRegionTargetCursor{kSheetWindow, {48, 96, 80, 128}};
constexpr SheetRegion kRegionActorPointer{kSheetWindow, {0, 160, 27, 166}};
constexpr SheetRegion kRegionDeathMark{kSheetWindow, {32, 128, 64, 144}};
// The command grid (16x16 icons laid out like a numeric keypad): command k is the centre moved by
// its direction times 16: 7 特異 8 道具 9 回復 / 4 捨身 5 攻撃 6 回避 / 1 蓄積 2 防御 3 退却.
constexpr SheetRegion kRegionCommandGrid{kSheetWindow, {0, 3008, 48, 3056}};
constexpr SheetRegion kRegionCommandCentre{kSheetWindow, {16, 3024, 32, 3040}};  // 攻撃
constexpr SheetRegion kRegionCommandCursor{kSheetWindow, {0, 3056, 16, 3072}};   // three stages 16 apart
// The same grid greyed, for a command that cannot be chosen now (回復 with no skill, 退却 in a
// story battle): its plate stays in place, dark and colourless.
constexpr SheetRegion kRegionCommandGridDimmed{kSheetWindow, {48, 3008, 96, 3056}};
constexpr SheetRegion kRegionCommandCentreDimmed{kSheetWindow, {64, 3024, 80, 3040}};
// The stance marks, cut one pixel right of the 防御 and 回避 icons.
constexpr SheetRegion kRegionGuardMark{kSheetWindow, {17, 3040, 33, 3056}};
constexpr SheetRegion kRegionEvadeMark{kSheetWindow, {33, 3024, 48, 3040}};

// ---- moji.enc: digits and the title's pictures -------------------------------------------------
constexpr SheetRegion kRegionDigitsLarge{kSheetMoji, {0, 304, 160, 320}};  // 0..9, 16x16 cells
// The battle's HP change digits, 0..9 in 8x8 cells; a number style adds to the damage row's
// top: 0 damage, 72 healing, 144 ailment damage at a turn start, 216 critical.
constexpr SheetRegion kRegionDigitsDamage{kSheetMoji, {0, 40, 80, 48}};
constexpr SheetRegion kRegionDigitsHealing = Shifted(kRegionDigitsDamage, 0, 72);
constexpr SheetRegion kRegionDigitsAilment = Shifted(kRegionDigitsDamage, 0, 144);
constexpr SheetRegion kRegionDigitsCritical = Shifted(kRegionDigitsDamage, 0, 216);
// The battle's banners and the reward labels of the victory count-up.
constexpr SheetRegion kRegionVictoryBanner{kSheetMoji, {0, 288, 48, 304}};    // 勝利！
constexpr SheetRegion kRegionVictorySpoils{kSheetMoji, {144, 288, 192, 304}};  // 戦利品
constexpr SheetRegion kRegionLabelGold{kSheetMoji, {192, 288, 240, 304}};
constexpr SheetRegion kRegionLabelExp{kSheetMoji, {243, 288, 288, 304}};
constexpr SheetRegion kRegionLabelSkillPoints{kSheetMoji, {243, 304, 292, 320}};
constexpr SheetRegion kRegionEscapeWord{kSheetMoji, {96, 288, 144, 304}};     // 退却
constexpr SheetRegion kRegionEscapeSucceeded{kSheetMoji, {0, 320, 48, 336}};  // 成功！
constexpr SheetRegion kRegionEscapeFailed{kSheetMoji, {48, 320, 96, 336}};    // 失敗…
constexpr SheetRegion kRegionTitlePrompt{kSheetMoji, {0, 352, 80, 368}};   // glow stages 80 apart
// The entries: three (new game, load, options) and two (conversion, records), each a column of
// unlit plates; the lit plate of entry k is the cell k rows down its lit column.
constexpr SheetRegion kRegionTitleEntries{kSheetMoji, {0, 368, 48, 416}};
constexpr SheetRegion kRegionTitleEntryLit{kSheetMoji, {48, 368, 96, 384}};
constexpr SheetRegion kRegionTitleMoreEntries{kSheetMoji, {96, 368, 144, 400}};
constexpr SheetRegion kRegionTitleMoreEntryLit{kSheetMoji, {144, 368, 192, 384}};
constexpr SheetRegion kRegionTitleCaption{kSheetMoji, {0, 448, 108, 462}};
constexpr SheetRegion kRegionTitleLogo{kSheetMoji, {0, 808, 320, 864}};
// The town's name under the hub's main menu (not on the menu's picture, which the battle result
// shows too, wherever the battle was).
constexpr SheetRegion kRegionHubCaption{kSheetMoji, {0, 480, 96, 496}};
// The banner that slides across the mission clear screen.
constexpr SheetRegion kRegionMissionBanner{kSheetMoji, {0, 608, 320, 672}};

// ---- zengamenhaikeiExYKT.enc: full-screen pictures, one per 240-row band -----------------------
constexpr SheetRegion kRegionBackdrop = Band(kSheetBackground, 0);  // the hub; a floor with a fixed picture
constexpr SheetRegion kRegionHubMenuPicture = Band(kSheetBackground, 1);
constexpr SheetRegion kRegionHubNotice{kSheetBackground, {0, 0, 320, 72}};  // the backdrop's top, under a notice
// The plain sky of the backdrop right under the notice's ribbon, as tall as the ribbon: laid
// over the ribbon where the backdrop is shown as a picture.
constexpr SheetRegion kRegionBackdropSky{kSheetBackground, {0, 24, 320, 48}};
constexpr SheetRegion kRegionEncounterBand = Band(kSheetBackground, 19);  // the encounter transition's strips
constexpr SheetRegion kRegionStreetAtDusk = Band(kSheetBackground, 20);   // the opening
constexpr SheetRegion kRegionGuildAtDusk = Band(kSheetBackground, 21);
constexpr SheetRegion kRegionLabyrinthRock = Band(kSheetBackground, 22);  // behind the labyrinth's maps
constexpr SheetRegion kRegionGuildHall = Band(kSheetBackground, 41);      // the hub's scenes
constexpr SheetRegion kRegionChapel = Band(kSheetBackground, 42);
constexpr SheetRegion kRegionNightStreet = Band(kSheetBackground, 43);
constexpr SheetRegion kRegionLabyrinthDepths = Band(kSheetBackground, 44);
constexpr SheetRegion kRegionTitleNight = Band(kSheetBackground, 47);
// The status screen: one picture per tab (能力, 技術, 特異, 装備) in this order, and the weapon
// mode's own picture.
constexpr SheetRegion kRegionStatusAbility = Band(kSheetBackground, 27);
constexpr SheetRegion kRegionStatusSkills = Band(kSheetBackground, 28);
constexpr SheetRegion kRegionStatusSpecials = Band(kSheetBackground, 29);
constexpr SheetRegion kRegionStatusEquipment = Band(kSheetBackground, 30);
constexpr SheetRegion kRegionWeaponPanel = Band(kSheetBackground, 37);
// The strip under a refusal of the items screen and the shop: the backdrop's top.
constexpr SheetRegion kRegionMessageStrip{kSheetBackground, {0, 0, 320, 12}};
// Band 33 is a plain dark panel; its top-left, cut to size, makes the camp menu's three windows
// and the shop's gold plate.
constexpr SheetRegion kRegionCampEntriesPanel{kSheetBackground, {0, 7920, 86, 8032}};
constexpr SheetRegion kRegionCampStatusPanel{kSheetBackground, {0, 7920, 86, 8024}};
constexpr SheetRegion kRegionCampMembersPanel{kSheetBackground, {0, 7920, 212, 8116}};
constexpr SheetRegion kRegionShopGoldPanel{kSheetBackground, {0, 7920, 100, 7934}};
constexpr SheetRegion kRegionCampBackground = Band(kSheetBackground, 34);
constexpr SheetRegion kRegionItemsBackground = Band(kSheetBackground, 35);         // the lists
constexpr SheetRegion kRegionItemsMembersBackground = Band(kSheetBackground, 36);  // choosing a member
// The shops, one band each, in shop order (the shop table names its band by its top row).
constexpr SheetRegion kRegionShopWeapons = Band(kSheetBackground, 53);
constexpr SheetRegion kRegionShopArmour = Band(kSheetBackground, 54);
constexpr SheetRegion kRegionShopItems = Band(kSheetBackground, 55);
constexpr SheetRegion kRegionShopBooks = Band(kSheetBackground, 56);
constexpr SheetRegion kRegionShopMarket = Band(kSheetBackground, 57);
// The tenth floor's traders: the town shops' rooms under signs of their own.
constexpr SheetRegion kRegionShopSmithy = Band(kSheetBackground, 58);
constexpr SheetRegion kRegionShopOutfitter = Band(kSheetBackground, 59);
constexpr SheetRegion kRegionShopDeepTrader = Band(kSheetBackground, 69);
// The shifting floors: the floor select's hall, the mission clear's sky, the rock seen past the
// walls of each reach (scrolled with the map), and the mission screens' panels.
constexpr SheetRegion kRegionFloorSelectHall = Band(kSheetBackground, 6);
constexpr SheetRegion kRegionMissionClearSky = Band(kSheetBackground, 7);
constexpr SheetRegion kRegionShiftingRock = Band(kSheetBackground, 60);
constexpr SheetRegion kRegionOldWorksRock = Band(kSheetBackground, 61);
constexpr SheetRegion kRegionSealedRock = Band(kSheetBackground, 62);
constexpr SheetRegion kRegionDeepRock = Band(kSheetBackground, 63);
constexpr SheetRegion kRegionMansionRock = Band(kSheetBackground, 64);
constexpr SheetRegion kRegionKingsRoadVoid = Band(kSheetBackground, 65);
// Translucent panels of the floor select (drawn with alpha 156) and the dimmer of its help page
// and refusal.
constexpr SheetRegion kRegionMissionPanelNormal{kSheetBackground, {0, 15840, 230, 15918}};
constexpr SheetRegion kRegionMissionPanelHigh{kSheetBackground, {0, 15920, 230, 16038}};
constexpr SheetRegion kRegionFloorListPanel{kSheetBackground, {240, 15840, 312, 15976}};
constexpr SheetRegion kRegionRefusalStrip{kSheetBackground, {0, 16040, 320, 16052}};
constexpr SheetRegion kRegionMissionDimmer = Band(kSheetBackground, 67);
// The evaluation sheet's parchment, drawn under its texts.
constexpr SheetRegion kRegionEvaluationSheet = Band(kSheetBackground, 68);

// The formation screen (its band is also the items screen's member list).
constexpr SheetRegion kRegionFormationBackground = Band(kSheetBackground, 36);
// Plain glass from beside the member page's plate, laid over the plate: the formation lists
// every member on one page and has no page count to show there.
constexpr SheetRegion kRegionFormationPlateCover{
    kSheetBackground, {60, kRegionFormationBackground.rect.top + 166, 116, kRegionFormationBackground.rect.top + 180}};
constexpr int kFormationPlateX = 128, kFormationPlateY = 166;
// Character creation: the first steps over the road out of town at dusk, a picture the staff
// roll shows too; the point pages over the status screen's ability and skill bands.
constexpr SheetRegion kRegionCreationBackground = Band(kSheetBackground, 18);
// The creation's point pages lie on the status screen's 能力 and 技術 pictures: the name, face,
// level and elements sit in the same window on both screens.
constexpr SheetRegion kRegionCreationStatusPage = kRegionStatusAbility;
constexpr SheetRegion kRegionCreationSkillPage = kRegionStatusSkills;
// The help screen: the guide's room; the list and the page are the top-left of band 0 drawn
// see-through over it.
constexpr SheetRegion kRegionHelpBackground = Band(kSheetBackground, 51);
constexpr SheetRegion kRegionHelpListPanel{kSheetBackground, {0, 0, 118, 118}};
// The specials: the strip under the learned-special message, the dim panel over a special
// without a tree, and the status screen's 特異 tab with the tree painted in.
constexpr SheetRegion kRegionSpecialLearnedStrip{kSheetBackground, {0, 0, 320, 20}};
constexpr SheetRegion kRegionSpecialNoTreePanel{kSheetBackground, {0, 0, 221, 175}};
constexpr SheetRegion kRegionHelpPagePanel{kSheetBackground, {0, 0, 304, 224}};
// The staff roll's pictures of the journey, in the order the roll shows them (three are the
// opening's street, the labyrinth's rock and the title's night, drawn above).
constexpr SheetRegion kRegionRollTownAtDawn = Band(kSheetBackground, 26);
constexpr SheetRegion kRegionRollGuildBoard = Band(kSheetBackground, 2);
constexpr SheetRegion kRegionRollLabyrinthGate = Band(kSheetBackground, 8);
constexpr SheetRegion kRegionRollUpperHalls = Band(kSheetBackground, 9);
constexpr SheetRegion kRegionRollFaeForest = Band(kSheetBackground, 10);
constexpr SheetRegion kRegionRollOldWorks = Band(kSheetBackground, 11);
constexpr SheetRegion kRegionRollMarketByDay = Band(kSheetBackground, 5);
constexpr SheetRegion kRegionRollSealedFloors = Band(kSheetBackground, 12);
constexpr SheetRegion kRegionRollDeepFloors = Band(kSheetBackground, 13);
constexpr SheetRegion kRegionRollMirageMansion = Band(kSheetBackground, 16);
constexpr SheetRegion kRegionRollShiftingMaze = Band(kSheetBackground, 14);
constexpr SheetRegion kRegionRollKingsRoad = Band(kSheetBackground, 15);
constexpr SheetRegion kRegionRollSealedThrone = Band(kSheetBackground, 17);
constexpr SheetRegion kRegionRollBellTower = Band(kSheetBackground, 24);
constexpr SheetRegion kRegionRollEclipseEnds = Band(kSheetBackground, 52);
constexpr SheetRegion kRegionRollRiverside = Band(kSheetBackground, 23);
constexpr SheetRegion kRegionRollRoadAway = Band(kSheetBackground, 18);
constexpr SheetRegion kRegionRollStarrySky = Band(kSheetBackground, 72);
// The staff roll's end picture rises to where the title's logo stands: it is the logo.
constexpr SheetRegion kRegionRollEndPicture = kRegionTitleLogo;

// ---- flmap.enc: the town's map -----------------------------------------------------------------
constexpr SheetRegion kRegionTownMapByDay = Band(kSheetFloorMap, 1);   // main story, town select
constexpr SheetRegion kRegionTownMapByNight = Band(kSheetFloorMap, 3);  // free scenarios

// ---- kao.enc: portraits, 64x64, one row per person and one column per expression ----------
// The help screen's guide rudu: neutral, smiling, puzzled.
constexpr SheetRegion kRegionGuideFace{kSheetFace, {0, 512, 64, 576}};
// ミレイユ, the guild's receptionist: smiling, calm, worried (her lines at the desk).
constexpr SheetRegion kRegionReceptionistFace{kSheetFace, {0, 576, 64, 640}};
// The four looks of the adventurer made at the guild, one below the other.
constexpr SheetRegion kRegionHeroAppearance{kSheetFace, {0, 5696, 64, 5760}};
constexpr int kHeroAppearanceCount = 4;

// ---- batlhaikei.enc: the battle fields, one band per area of the labyrinth ----------------------
// A floor's battle band word is the band's top (240 n).
constexpr SheetRegion kRegionBattleUpperHalls = Band(kSheetBattleBackground, 0);  // 上層: B1 and on
constexpr SheetRegion kRegionBattleFaeForest = Band(kSheetBattleBackground, 1);   // 妖精の森
constexpr SheetRegion kRegionBattleOldWorks = Band(kSheetBattleBackground, 2);    // 古の工房
constexpr SheetRegion kRegionBattleSealed = Band(kSheetBattleBackground, 3);      // 封印の階
constexpr SheetRegion kRegionBattleDeep = Band(kSheetBattleBackground, 4);        // 深層
constexpr SheetRegion kRegionBattleMansion = Band(kSheetBattleBackground, 5);     // 蜃気楼の館
constexpr SheetRegion kRegionBattleKingsRoad = Band(kSheetBattleBackground, 6);   // 王の中の王への道
constexpr SheetRegion kRegionBattleShifting = Band(kSheetBattleBackground, 7);    // 揺らぐ迷路
constexpr SheetRegion kRegionBattleCavern = Band(kSheetBattleBackground, 8);      // the first boss's cavern
constexpr SheetRegion kRegionBattleThrone = Band(kSheetBattleBackground, 9);      // the sealed king's hall
// The battle band whose top row is y (the floor's word, or the script's choice).
constexpr SheetRegion BattleBand(int y) { return SheetRegion{kSheetBattleBackground, {0, y, 320, y + 240}}; }

// ---- minichr.enc: small characters on the map ----------------------------------------------------
// The party's walker: a row of 16x16 cells; cell c is Shifted(kRegionPartyWalker, 16 * c, 0),
// c = the facing (0 down, 2 up, 4 left, 6 right) plus the walking frame (1 or 2).
constexpr SheetRegion kRegionPartyWalker{kSheetMiniChr, {0, 800, 16, 816}};
// The royal examiner's token, left on the first floors for the exam.
constexpr SheetRegion kRegionExamToken{kSheetMiniChr, {224, 448, 240, 464}};

// ---- effect.enc: the flash bands -----------------------------------------------------------------
constexpr SheetRegion kRegionFlashWhite = Band(kSheetEffect, 0);
constexpr SheetRegion kRegionFlashRed = Band(kSheetEffect, 1);
constexpr SheetRegion kRegionFlashStorm = Band(kSheetEffect, 2);
constexpr SheetRegion kRegionFlashHoly = Band(kSheetEffect, 3);
constexpr SheetRegion kRegionFlashDark = Band(kSheetEffect, 4);
constexpr SheetRegion kRegionFlashWater = Band(kSheetEffect, 5);

// ---- wanaanime.enc: the trap animations ----------------------------------------------------------
// 64 x 48 cells, ten across; a trap animation's cells lie along the row at its sheet y.
constexpr SheetRegion kRegionTrapCell{kSheetTrapAnimation, {0, 0, 64, 48}};

// ---- w.enc: the overlay picture ------------------------------------------------------------------
constexpr SheetRegion kRegionOverlayPicture{kSheetOverlay, {0, 0, 320, 240}};
