// The named sheet regions: each lies inside its sheet, and each region a screen draws (or the
// battle screen will draw) shows something of the generated sheet (the generator painted the
// same rectangle).
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

#include "frame/draw.h"
#include "frame/images.h"
#include "frame/sheet_regions.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"

namespace {

// One row of the tables below: a label paired with the region it stands for. The tables are split
// by how much can be asked of a region. Every table goes through the bounds check, while the
// drawing test takes kDrawn, kBattle and kFront and leaves out kOthers. A new region therefore
// gets the pixel check only if it is entered in one of those three.
struct Named {
    // Only used to label failures, through SCOPED_TRACE; no test looks a region up by it.
    const char* name;
    // Held by value, so that a region computed on the spot with Shifted can sit in a table beside
    // the named constants.
    SheetRegion region;
};

// The regions the screens draw today.
const Named kDrawn[] = {
    {"message panel fill", kRegionMessagePanelFill},   {"message panel frame", kRegionMessagePanelFrame},
    {"lower panel fill", kRegionLowerPanelFill},       {"lower panel frame", kRegionLowerPanelFrame},
    {"list panel fill", kRegionListPanelFill},         {"list panel frame", kRegionListPanelFrame},
    {"wide panel fill", kRegionWidePanelFill},         {"wide panel frame", kRegionWidePanelFrame},
    {"choice bar fill", kRegionChoiceBarFill},         {"choice bar frame", kRegionChoiceBarFrame},
    {"speaker highlight", kRegionSpeakerHighlight},    {"title prompt", kRegionTitlePrompt},
    {"title entries", kRegionTitleEntries},            {"title entry lit", kRegionTitleEntryLit},
    {"title more entries", kRegionTitleMoreEntries},   {"title more entry lit", kRegionTitleMoreEntryLit},
    {"title caption", kRegionTitleCaption},            {"title logo", kRegionTitleLogo},
    {"backdrop", kRegionBackdrop},                     {"hub menu picture", kRegionHubMenuPicture},
    {"hub caption", kRegionHubCaption},                {"backdrop sky", kRegionBackdropSky},
    {"receptionist's face", kRegionReceptionistFace},
    {"hub notice", kRegionHubNotice},                  {"encounter band", kRegionEncounterBand},
    {"street at dusk", kRegionStreetAtDusk},           {"guild at dusk", kRegionGuildAtDusk},
    {"labyrinth rock", kRegionLabyrinthRock},          {"guild hall", kRegionGuildHall},
    {"chapel", kRegionChapel},                         {"night street", kRegionNightStreet},
    {"labyrinth depths", kRegionLabyrinthDepths},      {"title night", kRegionTitleNight},
    {"town map by day", kRegionTownMapByDay},          {"town map by night", kRegionTownMapByNight},
    {"party walker, first frame facing down", Shifted(kRegionPartyWalker, 16, 0)},
    {"shop panel fill", kRegionShopPanelFill},         {"shop panel frame", kRegionShopPanelFrame},
    {"row arrow", kRegionRowArrow},                    {"tab cursor", kRegionTabCursor},
    {"sp gauge frame", kRegionSpGaugeFrame},           {"sp gauge fill", kRegionSpGaugeFill},
    {"hp gauge frame", kRegionHpGaugeFrame},           {"hp gauge fill", kRegionHpGaugeFill},
    {"hp gauge empty", kRegionHpGaugeEmpty},           {"exp gauge frame", kRegionExpGaugeFrame},
    {"exp gauge fill", kRegionExpGaugeFill},           {"poison pip", kRegionAilmentPip},
    {"death pip", Shifted(kRegionAilmentPip, 48, 0)},  {"message strip", kRegionMessageStrip},
    {"camp entries panel", kRegionCampEntriesPanel},   {"camp status panel", kRegionCampStatusPanel},
    {"camp members panel", kRegionCampMembersPanel},   {"shop gold panel", kRegionShopGoldPanel},
    {"camp background", kRegionCampBackground},        {"items background", kRegionItemsBackground},
    {"items members background", kRegionItemsMembersBackground},
    {"formation plate cover", kRegionFormationPlateCover},
    {"weapon shop", kRegionShopWeapons},               {"armour shop", kRegionShopArmour},
    {"item shop", kRegionShopItems},                   {"book shop", kRegionShopBooks},
    {"market", kRegionShopMarket},
    {"records panel fill", kRegionRecordsPanelFill},   {"records panel frame", kRegionRecordsPanelFrame},
    {"volume panel fill", kRegionVolumePanelFill},     {"volume panel frame", kRegionVolumePanelFrame},
    {"roll: town at dawn", kRegionRollTownAtDawn},     {"roll: guild board", kRegionRollGuildBoard},
    {"roll: labyrinth gate", kRegionRollLabyrinthGate}, {"roll: upper halls", kRegionRollUpperHalls},
    {"roll: fae forest", kRegionRollFaeForest},        {"roll: old works", kRegionRollOldWorks},
    {"roll: market by day", kRegionRollMarketByDay},   {"roll: sealed floors", kRegionRollSealedFloors},
    {"roll: deep floors", kRegionRollDeepFloors},      {"roll: mirage mansion", kRegionRollMirageMansion},
    {"roll: shifting maze", kRegionRollShiftingMaze},  {"roll: kings road", kRegionRollKingsRoad},
    {"roll: sealed throne", kRegionRollSealedThrone},  {"roll: bell tower", kRegionRollBellTower},
    {"roll: eclipse ends", kRegionRollEclipseEnds},    {"roll: riverside", kRegionRollRiverside},
    {"roll: road away", kRegionRollRoadAway},          {"roll: starry sky", kRegionRollStarrySky},
    {"roll: end picture", kRegionRollEndPicture},
};

// The other regions: painted for screens still to come, or drawn from data (flash bands).
const Named kOthers[] = {
    {"member cursor", kRegionMemberCursor},        {"row cursor", kRegionRowCursor},
    {"slot cursor", kRegionSlotCursor},            {"pip empty", kRegionPipEmpty},
    {"pip skill", kRegionPipSkill},                {"pip weapon", kRegionPipWeapon},
    {"chaser gauge frame", kRegionChaserGaugeFrame},
    {"chaser gauge back", kRegionChaserGaugeBack}, {"chaser gauge bar", kRegionChaserGaugeBar},
    {"large digits", kRegionDigitsLarge},
    {"flash white", kRegionFlashWhite},            {"flash red", kRegionFlashRed},
    {"flash storm", kRegionFlashStorm},            {"flash holy", kRegionFlashHoly},
    {"flash dark", kRegionFlashDark},              {"flash water", kRegionFlashWater},
    {"overlay picture", kRegionOverlayPicture},
};

// The battle screen's parts, painted ahead of the screen that draws them.
const Named kBattle[] = {
    {"damage digits", kRegionDigitsDamage},
    {"healing digits", kRegionDigitsHealing},      {"ailment digits", kRegionDigitsAilment},
    {"critical digits", kRegionDigitsCritical},    {"victory banner", kRegionVictoryBanner},
    {"victory spoils", kRegionVictorySpoils},      {"gold label", kRegionLabelGold},
    {"exp label", kRegionLabelExp},                {"skill point label", kRegionLabelSkillPoints},
    {"escape word", kRegionEscapeWord},            {"escape succeeded", kRegionEscapeSucceeded},
    {"escape failed", kRegionEscapeFailed},        {"wait gauge frame", kRegionWaitGaugeFrame},
    {"wait gauge fill", kRegionWaitGaugeFill},
    {"ailment icon", kRegionAilmentIcon},          {"sealed icon", kRegionAilmentIconSealed},
    {"element pip", kRegionElementPip},            {"target cursor", kRegionTargetCursor},
    {"actor pointer", kRegionActorPointer},        {"death mark", kRegionDeathMark},
    {"command grid", kRegionCommandGrid},          {"command centre", kRegionCommandCentre},
    {"command cursor", kRegionCommandCursor},      {"guard mark", kRegionGuardMark},
    {"command grid greyed", kRegionCommandGridDimmed},
    {"command centre greyed", kRegionCommandCentreDimmed},
    {"evade mark", kRegionEvadeMark},              {"upper halls", kRegionBattleUpperHalls},
    {"fae forest", kRegionBattleFaeForest},        {"old works", kRegionBattleOldWorks},
    {"sealed floors", kRegionBattleSealed},        {"the deep", kRegionBattleDeep},
    {"mansion", kRegionBattleMansion},             {"king's road", kRegionBattleKingsRoad},
    {"shifting floors", kRegionBattleShifting},    {"cavern", kRegionBattleCavern},
    {"throne hall", kRegionBattleThrone},
};

// The front desk: help, formation and character creation.
const Named kFront[] = {
    {"help background", kRegionHelpBackground},      {"help list panel", kRegionHelpListPanel},
    {"help page panel", kRegionHelpPagePanel},       {"help cursor", kRegionHelpCursor},
    {"creation background", kRegionCreationBackground},
    {"creation status pages", kRegionCreationStatusPage},
    {"creation skill page", kRegionCreationSkillPage},
    {"formation background", kRegionFormationBackground},
    {"first look's face", kRegionHeroAppearance},
    {"second look's face", Shifted(kRegionHeroAppearance, 0, 64)},
    {"third look's face", Shifted(kRegionHeroAppearance, 0, 128)},
    {"fourth look's face", Shifted(kRegionHeroAppearance, 0, 192)},
};

// A failed ASSERT returns from this helper only, so one bad entry ends its own check and the
// calling loop still goes on to the next region. The label is traced first so that every failure
// below names its region.
void ExpectInsideItsSheet(const Named& n) {
    SCOPED_TRACE(n.name);
    const SheetRegion& r = n.region;
    // This has to stop the helper and not merely report, because the sheet number indexes
    // kSheetFiles on the next line and a wrong one would read outside that table.
    ASSERT_TRUE(r.sheet >= 0 && r.sheet < kSheetCount);
    const SheetFile& file = kSheetFiles[r.sheet];
    EXPECT_GE(r.rect.left, 0);
    EXPECT_GE(r.rect.top, 0);
    // The edge checks alone would let an empty rectangle pass, for example one with left and right
    // both 10, so the size is checked as well.
    EXPECT_GT(r.Width(), 0);
    EXPECT_GT(r.Height(), 0);
    // An edge equal to the sheet's size is accepted: on a sheet 640 wide, right may be 640 but not
    // 641.
    EXPECT_LE(r.rect.right, file.width);
    EXPECT_LE(r.rect.bottom, file.height);
}

// Needs only the constant tables, so the game is not started here. This is the one test that
// covers kOthers.
TEST(SheetRegions, EveryRegionLiesInsideItsSheet) {
    for (const Named& n : kDrawn) ExpectInsideItsSheet(n);
    for (const Named& n : kOthers) ExpectInsideItsSheet(n);
    for (const Named& n : kBattle) ExpectInsideItsSheet(n);
    for (const Named& n : kFront) ExpectInsideItsSheet(n);
}

// Draws each region alone on a ground of one known colour, reads the screen back and counts the
// pixels that no longer have that colour. It proves that something is painted there, not that it
// is the right picture.
TEST(SheetRegions, EveryRegionTheScreensDrawShowsThePaintedPicture) {
    harness::Pictures pictures;
    ASSERT_TRUE(harness::StartGame());
    // Must stay the same colour as the box drawn in the loop, whose parts 0x12, 0x34 and 0x56 read
    // back as 0x123456. If the two differed, bare ground would count as picture and an empty
    // region would pass.
    const uint32_t kGround = 0x123456;
    std::vector<Named> painted(std::begin(kDrawn), std::end(kDrawn));
    painted.insert(painted.end(), std::begin(kBattle), std::end(kBattle));
    painted.insert(painted.end(), std::begin(kFront), std::end(kFront));
    for (const Named& n : painted) {
        SCOPED_TRACE(n.name);
        // Fails for a sheet without a handle, such as kSheetMapTiles, so the three tables used
        // here can't name a region on that one. Being an ASSERT in the test body, it also ends the
        // test for the regions that follow.
        ASSERT_GE(SheetHandle(n.region.sheet), 0);
        // Set again on each pass, so that no mode or dimming left by earlier drawing can alter the
        // ground, which has to read back as exactly kGround.
        KitSetBlendMode(0, 0);
        KitSetBrightness(255, 255, 255);
        // Covers the whole screen, which also wipes the region drawn on the pass before; its
        // leftovers would otherwise be counted for this one.
        KitDrawBox(0, 0, 640, 480, KitMakeColor(0x12, 0x34, 0x56), 1);
        DrawRegion(0, 0, n.region);
        std::vector<uint32_t> px;
        ASSERT_EQ(KitReadPixels(px), 0);
        int shown = 0;
        // Region sizes are logical and each logical unit is two screen pixels, so a 100 by 20
        // region is scanned over 200 by 40 pixels. The limits of 480 and 640 keep a region larger
        // than the screen from indexing past the end of px.
        for (int y = 0; y < 2 * n.region.Height() && y < 480; ++y)
            for (int x = 0; x < 2 * n.region.Width() && x < 640; ++x)
                shown += px[static_cast<size_t>(y) * 640 + static_cast<size_t>(x)] != kGround ? 1 : 0;
        // One changed pixel is enough. A picture pixel that happens to have the ground's own
        // colour isn't counted.
        EXPECT_GT(shown, 0) << "nothing painted there";
    }
}

// The guild's desk shows through the story window (drawn see-through at logical y 176): its
// picture has no band across the rows behind the window's lines, such as a counter's edge
// would make under the first line.
TEST(SheetRegions, TheGuildDeskShowsNoBandBehindTheStoryWindow) {
    // The window itself isn't drawn. The picture is put down alone from the top left corner, so a
    // logical row of the screen is the same row of the region.
    harness::Pictures pictures;
    ASSERT_TRUE(harness::StartGame());
    // The light is measured from the screen, so leftover dimming would shrink the steps between
    // rows and could hide an edge.
    KitSetBlendMode(0, 0);
    KitSetBrightness(255, 255, 255);
    DrawRegion(0, 0, kRegionGuildHall);
    std::vector<uint32_t> px;
    ASSERT_EQ(KitReadPixels(px), 0);
    // Reads only the upper of the two screen rows that make up a logical row: logical row 180 is
    // screen row 360.
    auto rowLight = [&](int y) {  // the mean light of a logical row
        long sum = 0;
        for (int x = 0; x < 640; ++x) {
            const uint32_t p = px[static_cast<size_t>(2 * y) * 640 + x];
            // Red, green and blue weigh 3, 6 and 1, roughly as the eye sees them. The weights add
            // up to 10, so a white pixel gives 2550.
            sum += (p >> 16 & 0xFF) * 3 + (p >> 8 & 0xFF) * 6 + (p & 0xFF);
        }
        // Dividing by the 640 pixels and the weight sum of 10 brings the mean back to the range 0
        // to 255.
        return static_cast<double>(sum) / (640 * 10);
    };
    // Compares neighbouring rows, from 180 with 181 up to 234 with 235. A step of 16 in grey
    // across the full width fails, while one across half the width has to reach 32. Shading that
    // changes slowly passes, however far it drifts over all the rows.
    for (int y = 180; y + 1 < 236; ++y) EXPECT_LT(std::abs(rowLight(y + 1) - rowLight(y)), 16.0) << "an edge across row " << y;
}

TEST(SheetRegions, EverySheetButTheTilesHasAHandle) {
    ASSERT_TRUE(harness::StartGame());
    for (int sheet = 0; sheet < kSheetCount; ++sheet) {
        // The tiles sheet answers -1, the same value as a number outside the table, so a caller
        // can't tell the two cases apart from the result.
        if (sheet == kSheetMapTiles)
            EXPECT_EQ(SheetHandle(sheet), -1);
        else
            EXPECT_GE(SheetHandle(sheet), 0) << kSheetFiles[sheet].file;
    }
    // The first number past the end and the one just below zero: both must be refused rather than
    // used as an index.
    EXPECT_EQ(SheetHandle(kSheetCount), -1);
    EXPECT_EQ(SheetHandle(-1), -1);
}

}  // namespace
