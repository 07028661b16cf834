// Items: the medicines, gear, charms, books and reforging materials of the early game.
#include <cstring>

#include "content/content_text.h"
#include "content/items.h"
#include "data/inventory.h"
#include "data/unit.h"

// Builds the global item table once at program start, before main runs. Each slot is first reset
// to a placeholder; the builders then claim ids one block at a time for medicines, gear, books and
// key items, deeper gear and smithing materials. In each block, Item resets the slot, fills in
// name, kind and prices, and returns a reference into the table, through which small setters add
// text and effects. The table must stay defined above the initialiser at the end of the file that
// fills it. Static initialisers in other files must not read it, since they may run first.
ItemRecord g_itemTable[kItemCount];

namespace {

// Puts one slot into the state of an item that does not exist. The id is not checked, so callers
// must pass 0 to kItemCount - 1.
void Blank(int nId) {
    ItemRecord& it = g_itemTable[nId];
    // Clears every price, stat, element, resistance, cure and flag at once, so a builder sets only
    // what differs from zero. This works only while ItemRecord holds plain data; a member with its
    // own constructor, such as std::string, would be corrupted here.
    std::memset(&it, 0, sizeof(it));
    it.nId = nId;
    // The name that stays on an id no builder claims, which makes a gap in the numbering visible
    // instead of showing an empty name.
    SetText(it.szName, "ＮＯＤＡＴＡ");
    it.nKind = kItemKindNone;
    // Must follow the memset, like the other defaults here, because this field's neutral value is
    // -1 and not zero.
    it.nSpare = -1;
}

// Starts a record and returns it by reference, so the setters that follow write straight into the
// global table. It blanks the slot first: effects must be set after this call, and a second call
// with the same id discards the first record completely. Taking the name as an array keeps the
// literal's size known at compile time.
template <size_t N>
ItemRecord& Item(int nId, const char (&szName)[N], int nKind, int nBuy) {
    Blank(nId);
    ItemRecord& it = g_itemTable[nId];
    SetText(it.szName, szName);
    it.nKind = nKind;
    it.nBuyPrice = nBuy;
    // The selling price is always derived, never given by a builder. Integer division drops the
    // half: the warm stone bought at 15 sells for 7, and a key item priced 0 sells for 0.
    it.nSellPrice = nBuy / 2;
    return it;
}

// Fills the three description lines. The defaults B = 1 and C = 1 are needed because a template
// size cannot be deduced from a default argument; 1 is the size of "", which holds only its
// terminator. Lines left out are therefore written as empty text.
template <size_t A, size_t B = 1, size_t C = 1>
void Describe(ItemRecord& it, const char (&a)[A], const char (&b)[B] = "", const char (&c)[C] = "") {
    SetText(it.szDesc[0], a);
    SetText(it.szDesc[1], b);
    SetText(it.szDesc[2], c);
}

// Sets what a medicine restores, always both amounts together, so a second call replaces the
// first. This is separate from gear that raises the HP or SP stat, which goes through Stat with
// kStatHp or kStatSp.
void Heal(ItemRecord& it, int nHp, int nSp) {
    it.nHp = nHp;
    it.nSp = nSp;
}

// Sets one flag per ailment, so several calls on one item add up. The index is not checked and
// must be a kAilment value.
void Cure(ItemRecord& it, int nAilment) { it.nCures[nAilment] = 1; }
// Assigns and does not add: a second call for the same stat replaces the first value. Negative
// values are penalties, such as the iron helm's -1 speed.
void Stat(ItemRecord& it, int nStat, int nValue) { it.nStats[nStat] = nValue; }
// Positive values soften an element and negative ones mark a weakness, as the dragon gear's texts
// say of fire and water.
void Element(ItemRecord& it, int nElement, int nValue) { it.nElements[nElement] = nValue; }
// Uses the same ailment indexes as Cure, but stores a strength where Cure stores a yes or no.
void Resist(ItemRecord& it, int nAilment, int nValue) { it.nResistances[nAilment] = nValue; }
// Gear raises only skills 0..36: the low field of their word.
void Skill(ItemRecord& it, int nSkill, int nLevels) { it.nSkills[nSkill] = nLevels; }
// The skills that gear raises: 暴魔, 受身, 見切, 鉄壁, 障壁.
enum { kSkillFury = 5, kSkillBreakfall = 19, kSkillSidestep = 20, kSkillBulwark = 21, kSkillBarrier = 22 };

// Index into nElements, and also the order of the element tomes, so reordering it would break the
// match between tome and element. kNone is the eighth element, 無, with a tome of its own; it does
// not mean that an element is missing.
enum { kFire = 0, kWater, kWind, kEarth, kThunder, kLight, kDark, kNone };

// The amounts in the descriptions are typed by hand in full-width digits and are not derived from
// the record, so a change to a Heal call or a price needs the same change in the text. Each block
// has its own scope so that the name it can be reused; a copied block must get a new id or it
// overwrites the item it was copied from.
void BuildMedicines() {
    {
        ItemRecord& it = Item(kItemHerb, "薬草", kItemKindConsumable, 10);
        Describe(it, "傷に効く苦い草。", "ＨＰを３０回復する。");
        // 30 HP and no SP, matching the ３０ in the text above.
        Heal(it, 30, 0);
    }
    {
        ItemRecord& it = Item(kItemFineHerb, "上薬草", kItemKindConsumable, 40);
        Describe(it, "選りすぐりの薬草を練ったもの。", "ＨＰを８０回復する。");
        Heal(it, 80, 0);
    }
    {
        ItemRecord& it = Item(kItemElixir, "霊薬", kItemKindConsumable, 160);
        Describe(it, "礼拝堂で清めた貴重な薬。", "ＨＰを２５０回復する。");
        Heal(it, 250, 0);
    }
    {
        ItemRecord& it = Item(kItemManaDrop, "魔力の雫", kItemKindConsumable, 30);
        Describe(it, "青く光るひとしずく。", "ＳＰを２０回復する。");
        // The HP argument comes first, so a medicine for SP alone passes 0 there.
        Heal(it, 0, 20);
    }
    {
        ItemRecord& it = Item(kItemManaSpring, "魔力の泉水", kItemKindConsumable, 100);
        Describe(it, "迷宮の奥で湧く水。", "ＳＰを６０回復する。");
        Heal(it, 0, 60);
    }
    {
        ItemRecord& it = Item(kItemAntidote, "毒消し草", kItemKindConsumable, 8);
        Describe(it, "猛毒を消す草。");
        Cure(it, kAilmentPoison);
    }
    {
        ItemRecord& it = Item(kItemNumbCure, "しびれ取り", kItemKindConsumable, 12);
        Describe(it, "麻痺をほぐす塗り薬。");
        Cure(it, kAilmentParalysis);
    }
    {
        ItemRecord& it = Item(kItemSoftenPowder, "やわらぎの粉", kItemKindConsumable, 40);
        Describe(it, "石になった体を元に戻す粉。");
        Cure(it, kAilmentStone);
    }
    {
        ItemRecord& it = Item(kItemWarmStone, "ぬくもり石", kItemKindConsumable, 15);
        Describe(it, "握るとあたたかい石。", "凍傷を治す。");
        Cure(it, kAilmentFrostbite);
    }
    {
        ItemRecord& it = Item(kItemSealBell, "清めの鈴", kItemKindConsumable, 20);
        Describe(it, "澄んだ音で封魔を解く。");
        Cure(it, kAilmentSeal);
    }
    {
        ItemRecord& it = Item(kItemWakeIncense, "目覚めの香", kItemKindConsumable, 20);
        Describe(it, "魅了された心を呼び戻す香。");
        Cure(it, kAilmentCharm);
    }
    {
        ItemRecord& it = Item(kItemSmellingSalts, "気付け薬", kItemKindConsumable, 120);
        Describe(it, "倒れた仲間を呼び起こす。", "ＨＰを２０回復する。");
        // Being down is handled as one more ailment, so revival is a cure flag combined with a
        // small heal.
        Cure(it, kAilmentDeath);
        Heal(it, 20, 0);
    }
    {
        ItemRecord& it = Item(kItemPanacea, "万能薬", kItemKindConsumable, 200);
        Describe(it, "あらゆる異常を治す薬。");
        // Relies on kAilmentDeath coming after the other ailments in its enum. The loop stops just
        // before it, so the panacea does not revive, and an ailment added behind kAilmentDeath
        // would not be covered.
        for (int a = 0; a < kAilmentDeath; ++a) Cure(it, a);
    }
    {
        ItemRecord& it = Item(kItemVigourFruit, "元気の実", kItemKindConsumable, 60);
        Describe(it, "食べると体の奥から力がわく。", "体調が少し上がる。");
        // Condition has a field of its own outside nCures, and it holds a size, not a flag: 7 for
        // the small rise promised here, 13 for the large one of the sun fruit.
        it.nEighthCure = 7;
    }
    {
        ItemRecord& it = Item(kItemSunFruit, "陽光の果実", kItemKindConsumable, 150);
        Describe(it, "日の光をたっぷり浴びた果実。", "体調が大きく上がる。");
        it.nEighthCure = 13;
    }
    {
        // Coins in a pouch: never used, sold in any shop for what it holds.
        ItemRecord& it = Item(kItemSilverPouch, "銀貨の小袋", kItemKindConsumable, 200);
        // The １００Ｇｏｌｄ in the text is the derived selling price, 200 / 2 = 100. Changing the buying
        // price above makes this line untrue.
        Describe(it, "ギルドからの餞別。銀貨が詰まっている。", "店で売れば、１００Ｇｏｌｄになる。");
        // The pouch has the consumable kind like the medicines, so this flag is what marks it as
        // an item that is not used.
        it.nNotUsable = 1;
    }
}

// The kind given to Item says where a piece is worn: head, body, foot or accessory. Bonuses not
// named in the description, such as vitality on most armour, exist only in the Stat calls.
void BuildGear() {
    {
        ItemRecord& it = Item(kItemClothHood, "布の頭巾", kItemKindHead, 20);
        Describe(it, "頭を守る厚手の布。");
        Stat(it, kStatVitality, 1);
    }
    {
        ItemRecord& it = Item(kItemLeatherCap, "革の帽子", kItemKindHead, 60);
        Describe(it, "なめし革の帽子。");
        Stat(it, kStatVitality, 2);
        Stat(it, kStatMagicDefence, 1);
    }
    {
        ItemRecord& it = Item(kItemIronHelm, "鉄の兜", kItemKindHead, 240);
        Describe(it, "重いが頼れる鉄の兜。");
        Stat(it, kStatVitality, 5);
        // The trade-off for the heavier pieces: more vitality than the leather cap's 2, paid for
        // with speed.
        Stat(it, kStatSpeed, -1);
    }
    {
        ItemRecord& it = Item(kItemTravellersClothes, "旅人の服", kItemKindBody, 30);
        Describe(it, "旅慣れた者の丈夫な服。");
        Stat(it, kStatVitality, 2);
    }
    {
        ItemRecord& it = Item(kItemLeatherArmour, "革の鎧", kItemKindBody, 120);
        Describe(it, "動きやすい革の鎧。");
        Stat(it, kStatVitality, 5);
        // Raises the wearer's HP stat; it heals nothing, which would be Heal's nHp.
        Stat(it, kStatHp, 5);
    }
    {
        ItemRecord& it = Item(kItemChainMail, "鎖かたびら", kItemKindBody, 420);
        Describe(it, "鉄の輪を編んだ鎧。");
        Stat(it, kStatVitality, 9);
        Stat(it, kStatHp, 10);
        Stat(it, kStatSpeed, -2);
    }
    {
        ItemRecord& it = Item(kItemMageRobe, "魔導士のローブ", kItemKindBody, 300);
        Describe(it, "魔力を通す糸で織ったローブ。");
        Stat(it, kStatVitality, 2);
        Stat(it, kStatMagicDefence, 5);
        Stat(it, kStatMagic, 2);
        Stat(it, kStatSp, 5);
    }
    {
        ItemRecord& it = Item(kItemLeatherBoots, "革の靴", kItemKindFoot, 40);
        Describe(it, "足音の立たない革の靴。");
        Stat(it, kStatSpeed, 1);
        Stat(it, kStatEvasion, 1);
    }
    {
        ItemRecord& it = Item(kItemIronLegguards, "鉄の脚当て", kItemKindFoot, 200);
        Describe(it, "すねを守る鉄の板。");
        Stat(it, kStatVitality, 3);
    }
    {
        ItemRecord& it = Item(kItemWardRing, "守りの指輪", kItemKindAccessory, 150);
        Describe(it, "小さな守りの石をはめた指輪。");
        Stat(it, kStatVitality, 2);
        Stat(it, kStatMagicDefence, 2);
    }
    {
        ItemRecord& it = Item(kItemMightBracelet, "力の腕輪", kItemKindAccessory, 300);
        Describe(it, "身に着けると腕に力がみなぎる。");
        Stat(it, kStatPower, 4);
    }
    {
        ItemRecord& it = Item(kItemPoisonCharm, "毒よけの護符", kItemKindAccessory, 180);
        Describe(it, "猛毒から身を守る護符。");
        // Protection while worn, in contrast to the antidote, which sets a cure flag for the same
        // ailment.
        Resist(it, kAilmentPoison, 50);
    }
    {
        ItemRecord& it = Item(kItemWatchBell, "見張りの鈴", kItemKindAccessory, 220);
        Describe(it, "麻痺と魅了をはね返す鈴。");
        Resist(it, kAilmentParalysis, 30);
        Resist(it, kAilmentCharm, 30);
    }
    {
        ItemRecord& it = Item(kItemFlameAmulet, "炎よけの首飾り", kItemKindAccessory, 260);
        Describe(it, "火の力をやわらげる首飾り。");
        Element(it, kFire, 20);
    }
    {
        ItemRecord& it = Item(kItemTrainingBand, "修練の鉢巻", kItemKindAccessory, 400);
        Describe(it, "締めると技が冴える。", "技術のＬＶが一つ上がる。");
        // Skill 0 has no name in the enum above; the text tells the player that it is 技術, raised
        // by one level.
        Skill(it, 0, 1);
        Stat(it, kStatTechnique, 2);
    }
    {
        // Shields and gauntlets have no kind of their own and are entered as accessories,
        // alongside rings and charms.
        ItemRecord& it = Item(kItemWoodenShield, "木の盾", kItemKindAccessory, 50);
        Describe(it, "樫の板に革を張った小さな盾。", "腕に着けて攻撃を受け流す。");
        Stat(it, kStatVitality, 2);
        Stat(it, kStatEvasion, 1);
    }
    {
        ItemRecord& it = Item(kItemIronShield, "鉄の盾", kItemKindAccessory, 280);
        Describe(it, "鉄槌堂の親方が打った丸盾。", "重いが、たいていの牙は通さない。");
        Stat(it, kStatVitality, 4);
        Stat(it, kStatMagicDefence, 1);
        Stat(it, kStatSpeed, -1);
    }
    {
        ItemRecord& it = Item(kItemLeatherGauntlets, "革の籠手", kItemKindAccessory, 80);
        Describe(it, "手首まで守る厚い革の籠手。", "武器を握る手がぶれなくなる。");
        Stat(it, kStatPower, 1);
        Stat(it, kStatHit, 2);
    }
    {
        ItemRecord& it = Item(kItemCounterCharm, "返し刃の護符", kItemKindAccessory, 800);
        Describe(it, "攻撃を受けると体が勝手に動く。", "反撃しやすくなる。");
    }
    {
        ItemRecord& it = Item(kItemConditionCharm, "陽だまりの首飾り", kItemKindAccessory, 600);
        Describe(it, "ぬくもりの残る古い首飾り。", "持ち主の体調を整えるという。");
        Stat(it, kStatSpirit, 2);
    }
}

// These records carry no stats or healing: what a book does when read is described only in its
// text here. Key items use the important kind and a price of 0, which also makes their selling
// price 0.
void BuildBooks() {
    {
        ItemRecord& it = Item(kItemProficiencyBook, "秘伝の書", kItemKindRare, 1000);
        Describe(it, "武器の扱いの奥義を記した書。", "読むと武器の熟練度が一つ上がる。");
    }
    // The element tomes (特異書), in element order: one is spent to learn a special.
    {
        // A tome's id is the first tome's id plus its element's index, so the eight ids must stay
        // consecutive and in the order of the element enum. For example, + 4 is kThunder, the
        // golden tome.
        ItemRecord& it = Item(kItemFirstElementTome + 0, "真紅の特異書", kItemKindRare, 500);
        Describe(it, "炎の色に染まった特異書。", "火を宿す者が、火の特異を会得する。");
    }
    {
        ItemRecord& it = Item(kItemFirstElementTome + 1, "魔蒼の特異書", kItemKindRare, 500);
        Describe(it, "深い水の色をした特異書。", "水を宿す者が、水の特異を会得する。");
    }
    {
        ItemRecord& it = Item(kItemFirstElementTome + 2, "深緑の特異書", kItemKindRare, 500);
        Describe(it, "若葉の色をした特異書。", "風を宿す者が、風の特異を会得する。");
    }
    {
        ItemRecord& it = Item(kItemFirstElementTome + 3, "茶褐の特異書", kItemKindRare, 500);
        Describe(it, "乾いた土の色をした特異書。", "土を宿す者が、土の特異を会得する。");
    }
    {
        ItemRecord& it = Item(kItemFirstElementTome + 4, "黄金の特異書", kItemKindRare, 500);
        Describe(it, "稲妻の色に光る特異書。", "雷を宿す者が、雷の特異を会得する。");
    }
    {
        ItemRecord& it = Item(kItemFirstElementTome + 5, "白銀の特異書", kItemKindRare, 500);
        Describe(it, "月明かりの色をした特異書。", "光を宿す者が、光の特異を会得する。");
    }
    {
        ItemRecord& it = Item(kItemFirstElementTome + 6, "漆黒の特異書", kItemKindRare, 500);
        Describe(it, "夜の底の色をした特異書。", "闇を宿す者が、闇の特異を会得する。");
    }
    {
        // + 7 is kNone, so this is the tome for those without an element and the last of the run.
        ItemRecord& it = Item(kItemFirstElementTome + 7, "無色の特異書", kItemKindRare, 500);
        Describe(it, "色を持たない、透きとおった特異書。", "属性を持たぬ者が、無の特異を会得する。");
    }
    {
        ItemRecord& it = Item(kItemFastWalking, "風読みの羽根", kItemKindImportant, 0);
        Describe(it, "持っていると足取りが軽くなる。", "迷宮を速く歩ける。");
    }
    {
        ItemRecord& it = Item(kItemNotUsable, "ギルドの登録証", kItemKindImportant, 0);
        Describe(it, "冒険者ギルドに登録した証。");
        // Marks the card as something to hold and not to use, as with the bronze key and the
        // king's crest.
        it.nNotUsable = 1;
    }
    {
        ItemRecord& it = Item(kItemBronzeKey, "青銅の小鍵", kItemKindImportant, 0);
        Describe(it, "迷宮の地下１階で見つけた古い鍵。", "錠前の掛かった宝箱を開けられる。");
        it.nNotUsable = 1;
    }
}

// The gear of the deeper floors: for every slot, pieces that lean on an element, guard against
// an ailment or lift a skill as well as the stats.
void BuildDeepGear() {
    // Heads.
    {
        ItemRecord& it = Item(kItemFeatheredHat, "羽根飾りの帽子", kItemKindHead, 120);
        Describe(it, "大きな羽根を挿したつば広の帽子。", "身のこなしが軽くなり、風になじむ。");
        Stat(it, kStatSpeed, 1);
        Stat(it, kStatEvasion, 2);
        // Element and ailment effects are independent of the stats, so one piece can mix the three
        // freely.
        Element(it, kWind, 10);
    }
    {
        ItemRecord& it = Item(kItemPriestHood, "僧侶の頭巾", kItemKindHead, 180);
        Describe(it, "礼拝堂の僧侶がかぶる白い頭巾。", "心を静め、封魔から身を守る。");
        Stat(it, kStatSpirit, 3);
        Stat(it, kStatMagicDefence, 2);
        Resist(it, kAilmentSeal, 20);
    }
    {
        ItemRecord& it = Item(kItemMithrilHelm, "ミスリルの兜", kItemKindHead, 900);
        Describe(it, "銀色に輝く軽い兜。", "魔法の力もはね返す。");
        Stat(it, kStatVitality, 8);
        Stat(it, kStatMagicDefence, 3);
    }
    {
        ItemRecord& it = Item(kItemSageCrown, "賢者の冠", kItemKindHead, 1400);
        Describe(it, "いにしえの賢者がいただいた冠。", "魔力が冴え、暴魔のＬＶが一つ上がる。");
        Stat(it, kStatMagic, 5);
        Stat(it, kStatKnowledge, 3);
        // The level count must agree with the "一つ" in the text, as it must for the other pieces
        // here that lift a skill.
        Skill(it, kSkillFury, 1);
        Resist(it, kAilmentSeal, 30);
    }
    {
        ItemRecord& it = Item(kItemDragonHelm, "竜鱗の兜", kItemKindHead, 1600);
        Describe(it, "火竜の鱗を重ねた兜。", "炎に強いが、水には弱い。");
        Stat(it, kStatVitality, 10);
        Element(it, kFire, 15);
        // A negative value is the weakness to water that the text warns of. The dragon mail takes
        // the same bargain further, with 25 for fire against -10 for water.
        Element(it, kWater, -5);
    }
    // Bodies.
    {
        ItemRecord& it = Item(kItemHunterJerkin, "狩人の革衣", kItemKindBody, 160);
        Describe(it, "森の狩人が着る軽い革の服。", "動きを邪魔しない。");
        Stat(it, kStatVitality, 3);
        Stat(it, kStatSpeed, 2);
        Stat(it, kStatEvasion, 2);
    }
    {
        ItemRecord& it = Item(kItemPriestVestment, "聖職者の法衣", kItemKindBody, 380);
        Describe(it, "祈りの糸で織られた法衣。", "光の加護があり、魅了されにくい。");
        Stat(it, kStatVitality, 3);
        Stat(it, kStatMagicDefence, 6);
        Stat(it, kStatSpirit, 3);
        Element(it, kLight, 15);
        Resist(it, kAilmentCharm, 20);
    }
    {
        ItemRecord& it = Item(kItemMithrilMail, "ミスリルの鎧", kItemKindBody, 1500);
        Describe(it, "ミスリルの輪を編みこんだ鎧。", "軽く、剣も魔法もよく防ぐ。");
        Stat(it, kStatVitality, 14);
        Stat(it, kStatHp, 20);
        Stat(it, kStatMagicDefence, 4);
    }
    {
        ItemRecord& it = Item(kItemDragonMail, "竜鱗の鎧", kItemKindBody, 2400);
        Describe(it, "火竜の鱗で仕立てた鎧。", "炎をものともしないが、水を嫌う。");
        Stat(it, kStatVitality, 16);
        Stat(it, kStatHp, 30);
        Element(it, kFire, 25);
        Element(it, kWater, -10);
    }
    {
        ItemRecord& it = Item(kItemShadowCloak, "影織りの外套", kItemKindBody, 1300);
        Describe(it, "影を糸にして織った外套。", "闇にまぎれ、見切のＬＶが一つ上がる。");
        Stat(it, kStatSpeed, 3);
        Stat(it, kStatEvasion, 6);
        Element(it, kDark, 20);
        // The skill constants name indexes in nSkills, not levels: this adds one level of 見切,
        // skill 20.
        Skill(it, kSkillSidestep, 1);
    }
    // Feet.
    {
        ItemRecord& it = Item(kItemTravelBoots, "旅人の長靴", kItemKindFoot, 90);
        Describe(it, "長い道のりにも疲れない長靴。");
        Stat(it, kStatVitality, 1);
        Stat(it, kStatSpeed, 2);
    }
    {
        ItemRecord& it = Item(kItemFeatherShoes, "羽根の靴", kItemKindFoot, 600);
        Describe(it, "かかとに小さな羽根のついた靴。", "風に乗るように駆けられる。");
        Stat(it, kStatSpeed, 4);
        Stat(it, kStatEvasion, 3);
        Element(it, kWind, 10);
    }
    {
        ItemRecord& it = Item(kItemIronBoots, "鉄靴", kItemKindFoot, 420);
        Describe(it, "足首まで鉄で覆う重い靴。", "石になりかけても踏みとどまる。");
        Stat(it, kStatVitality, 5);
        Stat(it, kStatSpeed, -1);
        // Only lowers the risk of being turned to stone; undoing it takes the softening powder or
        // the panacea, which set the cure flag.
        Resist(it, kAilmentStone, 20);
    }
    {
        ItemRecord& it = Item(kItemMithrilGreaves, "ミスリルの脚甲", kItemKindFoot, 1100);
        Describe(it, "すねから膝まで守る銀の脚甲。", "冷たさを寄せつけない。");
        Stat(it, kStatVitality, 7);
        Stat(it, kStatSpeed, 1);
        Resist(it, kAilmentFrostbite, 30);
    }
    // Accessories.
    {
        ItemRecord& it = Item(kItemWisdomEarring, "知恵の耳飾り", kItemKindAccessory, 350);
        Describe(it, "青い石の揺れる耳飾り。", "考えが澄みわたる。");
        Stat(it, kStatKnowledge, 3);
        Stat(it, kStatMagic, 2);
    }
    {
        ItemRecord& it = Item(kItemSwiftAnklet, "俊足の足輪", kItemKindAccessory, 380);
        Describe(it, "足首に巻く細い銀の輪。", "足が前へ前へと出る。");
        Stat(it, kStatSpeed, 3);
    }
    {
        ItemRecord& it = Item(kItemWaterMirror, "水鏡の首飾り", kItemKindAccessory, 300);
        Describe(it, "澄んだ水を閉じこめた首飾り。", "水の力をやわらげ、凍傷を防ぐ。");
        Element(it, kWater, 20);
        Resist(it, kAilmentFrostbite, 30);
    }
    {
        ItemRecord& it = Item(kItemThunderCharm, "雷よけの護符", kItemKindAccessory, 300);
        Describe(it, "雷鳥の羽根を封じた護符。", "雷の力をやわらげ、麻痺を防ぐ。");
        Element(it, kThunder, 20);
        Resist(it, kAilmentParalysis, 20);
    }
    {
        ItemRecord& it = Item(kItemEarthRing, "大地の指輪", kItemKindAccessory, 320);
        Describe(it, "土色の石をはめた指輪。", "足もとが揺るがず、石化を防ぐ。");
        Stat(it, kStatVitality, 2);
        Element(it, kEarth, 20);
        Resist(it, kAilmentStone, 30);
    }
    {
        ItemRecord& it = Item(kItemHolySeal, "聖印の首飾り", kItemKindAccessory, 450);
        Describe(it, "礼拝堂の聖印をかたどった首飾り。", "光に守られ、魅了されにくい。");
        Element(it, kLight, 20);
        // Stronger than the priest's vestment, which gives 20 against the same ailment.
        Resist(it, kAilmentCharm, 40);
    }
    {
        ItemRecord& it = Item(kItemDarkBeads, "闇除けの数珠", kItemKindAccessory, 450);
        Describe(it, "黒檀の珠をつないだ数珠。", "闇の力をやわらげ、封魔を防ぐ。");
        Element(it, kDark, 20);
        Resist(it, kAilmentSeal, 30);
    }
    {
        ItemRecord& it = Item(kItemMarksmanRing, "狙撃手の指輪", kItemKindAccessory, 500);
        Describe(it, "名うての射手が遺した指輪。", "狙いがぶれなくなる。");
        Stat(it, kStatHit, 6);
        Stat(it, kStatTechnique, 2);
    }
    {
        ItemRecord& it = Item(kItemFourLeaf, "四つ葉のお守り", kItemKindAccessory, 400);
        Describe(it, "四つ葉を押し花にしたお守り。", "ちょっとした幸運を呼ぶ。");
        Stat(it, kStatLuck, 6);
    }
    {
        ItemRecord& it = Item(kItemBreakfallSash, "受身の帯", kItemKindAccessory, 600);
        Describe(it, "武術家が締める厚い帯。", "受身のＬＶが一つ上がる。");
        Stat(it, kStatVitality, 1);
        Skill(it, kSkillBreakfall, 1);
    }
    {
        ItemRecord& it = Item(kItemBulwarkBangle, "鉄壁の腕輪", kItemKindAccessory, 900);
        Describe(it, "分厚い鉄の腕輪。", "鉄壁のＬＶが一つ上がる。");
        Stat(it, kStatVitality, 3);
        Skill(it, kSkillBulwark, 1);
    }
    {
        ItemRecord& it = Item(kItemSpiritAmulet, "精霊の護符", kItemKindAccessory, 1200);
        Describe(it, "八つの精霊の印を刻んだ護符。", "どの属性の力も少しずつやわらげる。");
        // Gives the same small value to each element, 無 included, so the amulet is broad where the
        // single-element charms give 20 to one.
        for (int e = 0; e < kElementCount; ++e) Element(it, e, 5);
    }
    {
        ItemRecord& it = Item(kItemBarrierNecklace, "障壁の首飾り", kItemKindAccessory, 800);
        Describe(it, "見えない壁をまとう首飾り。", "障壁のＬＶが一つ上がる。");
        Stat(it, kStatMagicDefence, 2);
        Skill(it, kSkillBarrier, 1);
    }
}

// What the smiths take to develop a weapon into an improved form.
void BuildMaterials() {
    {
        // A material's record holds only name, kind, price and text. The weapon or element it
        // serves is mentioned in the description alone, so the text has to be kept in step with
        // the smiths' recipes.
        ItemRecord& it = Item(kItemSteelIngot, "鋼の地金", kItemKindRare, 200);
        Describe(it, "よく鍛えられた鋼のかたまり。", "武器を鋼で鍛え直すのに使う。");
    }
    {
        ItemRecord& it = Item(kItemRubyShard, "紅玉の欠片", kItemKindRare, 260);
        Describe(it, "内に小さな炎を閉じこめた石。", "武器に炎の力を宿すのに使う。");
    }
    {
        ItemRecord& it = Item(kItemGaleFeather, "風切り羽", kItemKindRare, 320);
        Describe(it, "嵐の夜に拾われた大鳥の羽。", "武器に風の刻印を刻むのに使う。");
    }
    {
        ItemRecord& it = Item(kItemMoonstone, "月光石", kItemKindRare, 600);
        Describe(it, "月の夜にだけ淡く光る石。", "武器に光の力を宿すのに使う。");
    }
    {
        ItemRecord& it = Item(kItemMithrilShard, "ミスリル片", kItemKindRare, 700);
        Describe(it, "ドワーフの坑道で採れる銀の欠片。", "軽くて硬い武器を鍛えるのに使う。");
    }
    {
        ItemRecord& it = Item(kItemDragonScale, "火竜の鱗", kItemKindRare, 900);
        Describe(it, "いまも熱を帯びている赤い鱗。", "炎の武器を鍛え直すのに使う。");
    }
    {
        ItemRecord& it = Item(kItemEagleFeather, "大鷲の羽根", kItemKindRare, 800);
        Describe(it, "迷宮の縦穴に棲む大鷲の風切り羽。", "風の武器を鍛え直すのに使う。");
    }
    {
        ItemRecord& it = Item(kItemIceCrystal, "氷の結晶", kItemKindRare, 260);
        Describe(it, "決して溶けない六角の結晶。", "武器に水の力を宿すのに使う。");
    }
    {
        ItemRecord& it = Item(kItemThunderbirdPlume, "雷鳥の尾羽", kItemKindRare, 300);
        Describe(it, "触れるとぱちりと痺れる羽根。", "武器に雷の力を宿すのに使う。");
    }
    {
        ItemRecord& it = Item(kItemObsidian, "黒曜石", kItemKindRare, 280);
        Describe(it, "闇の階で拾える黒いガラスの石。", "武器に闇の力を宿すのに使う。");
    }
    {
        ItemRecord& it = Item(kItemSpiritBranch, "精霊樹の枝", kItemKindRare, 300);
        Describe(it, "妖精の森に立つ古木の枝。", "妖精の弓を作るのに使う。");
    }
    {
        ItemRecord& it = Item(kItemHolySilver, "聖銀の粒", kItemKindRare, 500);
        Describe(it, "礼拝堂で清められた銀の粒。", "武器に聖なる力を宿すのに使う。");
    }
    {
        ItemRecord& it = Item(kItemMermaidTear, "人魚の涙", kItemKindRare, 900);
        Describe(it, "地底湖で見つかる青い真珠。", "水の杖を鍛え直すのに使う。");
    }
    {
        ItemRecord& it = Item(kItemStarFragment, "星のかけら", kItemKindRare, 1000);
        Describe(it, "夜空から落ちてきたという石。", "武器に星の力を宿すのに使う。");
    }
    {
        ItemRecord& it = Item(kItemGiantCore, "巨兵の核", kItemKindRare, 1200);
        Describe(it, "古の巨兵の胸に眠っていた核。", "機兵の腕を造り直すのに使う。");
    }
    {
        // Of the important kind and priced 0, unlike the materials above, because the plans are
        // needed for a development but not used up by it, as the third line tells the player.
        ItemRecord& it = Item(kItemSmithsPlans, "名工の図面", kItemKindImportant, 0);
        Describe(it, "名工たちが遺した武器の図面。", "最後の開発に必要になる。", "図面はなくならない。");
    }
    {
        ItemRecord& it = Item(kItemKingsCrest, "王の紋章", kItemKindImportant, 0);
        Describe(it, "封じられし王が遺した、古い王家の紋章。", "迷宮のさらに下、王の中の王への道を示す。",
                 "手放すことはできない。");
        // Set after Item, which would have cleared it. The crest is a token of the story and has
        // no effect of its own in the record.
        it.nNotUsable = 1;
    }
}

// Each id is blanked before the builders run, so ids that none of them claims still hold a
// complete placeholder record. The builders may run in a different order as long as no id is
// claimed twice; if one were, the later block would win.
void BuildItems() {
    for (int id = 0; id < kItemCount; ++id) Blank(id);
    BuildMedicines();
    BuildGear();
    BuildBooks();
    BuildDeepGear();
    BuildMaterials();
}

// Initialising this constant is what runs BuildItems; the comma operator discards the call's void
// result and yields true. Nothing reads the value, hence maybe_unused, but removing the line would
// leave the table without its items. It has to stay in the same file as g_itemTable and below it,
// since initialisation follows the order of definition only within one file.
[[maybe_unused]] const bool s_bBuilt = (BuildItems(), true);

}  // namespace
