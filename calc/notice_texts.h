// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include <array>
#include <string_view>

// Every text a notice of the program can show, each written once: the calculators refuse with
// these, and the fuzz targets hold every notice a click gives to this list.
namespace orvane::calc::notice_text {

// A fault of the arithmetic.
inline constexpr const char* kTooLarge = "값이 너무 커서 계산할 수 없습니다";
inline constexpr const char* kDivisionByZero = "0으로 나눌 수 없습니다";
// Mode 2.
inline constexpr const char* kHpBelow = "목표체력이 현재체력보다 낮을 수는 없습니다";
inline constexpr const char* kMpBelow = "목표마력이 현재마력보다 낮을 수는 없습니다";
inline constexpr const char* kHpOrMpBelow =
    "목표체력이나 목표마력이 현재체력 또는 현재마력보다 낮을 수는 없습니다";
// Mode 3.
inline constexpr const char* kAboveCaps =
    "각 직업의 포인트를 확인해 주세요. 최대치가 넘은것이 있습니다";
inline constexpr const char* kPointsDown = "이런.... 포인트를 줄일순 없습니다!";
inline constexpr const char* kBelowBaseHp =
    "승급기본체력보다 작은 값을 입력하면 안됩니다(설사 후득했다고 하더라도, 그건 안됩니다)";
inline constexpr const char* kNoUnit =
    "반드시 몇개로 나눠서 포인트를 살것인지를 명시해 주셔야 합니다.";
inline constexpr const char* kNegativeUnit = "음수는 안됩니다";
inline constexpr const char* kUnitNotHalves =
    "몇개씩 끊어서 사실지는 정수나 0.5 단위로 입력해 주세요";
inline constexpr const char* kEnterAgain = "다시 입력해주세요";
// Mode 5.
inline constexpr const char* kBadCurrentLevel = "현재어빌이 잘못되었습니다";
inline constexpr const char* kBadTargetLevel = "목표어빌이 잘못되었습니다";
inline constexpr const char* kLevelsOutOfOrder =
    "뭔가 잘못됐네요..? 다시 확인해 보시고, 다시 입력해 주시길 바랍니다 (참고로, "
    "현재어빌과 목표어빌이 같을수는 없습니다)";
inline constexpr const char* kBadAexp = "AEXP가 잘못되었습니다. 다시 입력해 주십시요";
inline constexpr const char* kBadAmount = "AEXP가 잘못되었군요.. 다시 입력해주세요";

// The titles a refusal may carry besides the program's name.
inline constexpr const char* kErrorTitle = "Error!";
inline constexpr const char* kNoTitle = "No.!";
inline constexpr const char* kUpperErrorTitle = "ERROR";

inline constexpr std::array<std::string_view, 17> kAll{
    kTooLarge,      kDivisionByZero, kHpBelow,         kMpBelow,        kHpOrMpBelow,
    kAboveCaps,     kPointsDown,     kBelowBaseHp,     kNoUnit,         kNegativeUnit,
    kUnitNotHalves, kEnterAgain,     kBadCurrentLevel, kBadTargetLevel, kLevelsOutOfOrder,
    kBadAexp,       kBadAmount};

}  // namespace orvane::calc::notice_text
