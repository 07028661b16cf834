// One name per skill id (技術), for the skill table and everything that reads a skill level:
// the battle, the equipment's condition rules, the locked chests and the monsters' skills.
#pragma once

enum SkillId : int {
    kSkillPowerBlow = 0,      // 強打
    kSkillOneBlow = 1,        // 一撃
    kSkillPierce = 2,         // 貫通
    kSkillTwinFang = 3,       // 双牙
    kSkillTrident = 4,        // 三叉
    kSkillMagicBurst = 5,     // 暴魔
    kSkillChainMagic = 6,     // 連魔
    kSkillFirstSlayer = 7,    // 人殺 .. 解呪 (7..11), one per race 0..4
    kSkillLastSlayer = 11,
    kSkillPoison = 12,        // 毒撃: the status skills 12..17 count towards ailments 0..5
    kSkillNumb = 13,          // 痺撃
    kSkillStoneEye = 14,      // 石眼
    kSkillFrost = 15,         // 凍撃
    kSkillSeal = 16,          // 封魔
    kSkillCharmEye = 17,      // 魅眼
    kSkillFirstStatus = kSkillPoison,
    kSkillLastStatus = kSkillCharmEye,
    kSkillFirstStrike = 18,   // 先制
    kSkillBreakfall = 19,     // 受身
    kSkillForesight = 20,     // 見切
    kSkillIronWall = 21,      // 鉄壁
    kSkillBarrier = 22,       // 障壁
    kSkillNullPhysical = 23,  // 物無
    kSkillNullSpirit = 24,    // 精無
    kSkillNullMagic = 25,     // 魔無
    kSkillCounter = 26,       // 反撃
    kSkillRegenerate = 27,    // 再生
    kSkillRevive = 28,        // 復活
    kSkillQigong = 29,        // 気功
    kSkillHeal = 30,          // 回復
    kSkillAptitude = 31,      // 素質
    kSkillFortune = 32,       // 幸運
    kSkillLockpicking = 33,   // 開錠
    kSkillDiscipline = 56,    // 戒律
    kSkillGentle = 57,        // 温和
    kSkillReason = 58,        // 合理
    kSkillFreeSpirit = 59,    // 奔放
    kSkillHarmony = 60,       // 協調
};
