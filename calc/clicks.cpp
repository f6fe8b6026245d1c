// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/clicks.h"

#include <array>

#include "calc/ability_exp.h"
#include "calc/aexp_to_target.h"
#include "calc/class_table.h"
#include "calc/exp_to_target.h"
#include "calc/hp_from_exp.h"
#include "calc/numeric.h"
#include "calc/point_exp.h"

namespace orvane::calc {

namespace {

using Texts = std::span<const std::string>;

// Reads the boxes in order into plain values; the first fault ends the reading.
class Reader {
 public:
  explicit Reader(Texts texts) : texts_(texts) {}

  double Number() {
    const Checked<double> value = ReadNumber(Next());
    Note(value);
    return value.ok() ? value.value() : 0;
  }
  std::uint8_t Byte() {
    const Checked<std::uint8_t> value = ReadByte(Next());
    Note(value);
    return value.ok() ? value.value() : 0;
  }
  bool failed() const { return failed_; }
  Fault fault() const { return fault_; }

 private:
  std::string_view Next() {
    if (failed_ || next_ >= texts_.size()) return {};
    return texts_[next_++];
  }
  template <typename T>
  void Note(const Checked<T>& value) {
    if (failed_ || value.ok()) return;
    failed_ = true;
    fault_ = value.fault();
  }

  Texts texts_;
  std::size_t next_ = 0;
  bool failed_ = false;
  Fault fault_ = Fault::Overflow;
};

// Calls the calculator only when every box was read.
template <typename Calculate>
Checked<CalcOutcome> Finish(const Reader& reader, Calculate calculate) {
  if (reader.failed()) return reader.fault();
  return calculate();
}

Checked<CalcOutcome> HpFromExp(Texts texts, const Selection&) {
  Reader read(texts);
  const double hp = read.Number();
  const double experience = read.Number();
  return Finish(read, [&] { return CalcHpFromExp(hp, experience); });
}

Checked<CalcOutcome> MpFromExp(Texts texts, const Selection&) {
  Reader read(texts);
  const double mp = read.Number();
  const double experience = read.Number();
  return Finish(read, [&] { return CalcMpFromExp(mp, experience); });
}

Checked<CalcOutcome> ExpToTargetHp(Texts texts, const Selection&) {
  Reader read(texts);
  const double current = read.Number();
  const double target = read.Number();
  return Finish(read, [&] { return CalcExpToTargetHp(current, target); });
}

Checked<CalcOutcome> ExpToTargetMp(Texts texts, const Selection&) {
  Reader read(texts);
  const double current = read.Number();
  const double target = read.Number();
  return Finish(read, [&] { return CalcExpToTargetMp(current, target); });
}

Checked<CalcOutcome> ExpToTargetHpMp(Texts texts, const Selection&) {
  Reader read(texts);
  const double currentHp = read.Number();
  const double targetHp = read.Number();
  const double currentMp = read.Number();
  const double targetMp = read.Number();
  return Finish(read,
                [&] { return CalcExpToTargetHpMp(currentHp, currentMp, targetHp, targetMp); });
}

Checked<CalcOutcome> PointExp(Texts texts, const Selection& selection) {
  Reader read(texts);
  const double unit = read.Number();
  StatPoints current{};
  for (auto& point : current) point = read.Byte();
  StatPoints target{};
  for (auto& point : target) point = read.Byte();
  const double pureHp = read.Number();
  const int classIndex = selection.selectedClass.value_or(0);
  return Finish(read, [&] { return CalcPointExp(classIndex, pureHp, unit, current, target); });
}

Checked<CalcOutcome> AbilityExp(Texts texts, const Selection& selection) {
  Reader read(texts);
  const std::uint8_t level = read.Byte();
  return Finish(read, [&] { return CalcAbilityExp(level, selection.selectedSecondClass); });
}

Checked<CalcOutcome> AexpToTarget(Texts texts, const Selection& selection) {
  Reader read(texts);
  const std::uint8_t current = read.Byte();
  const std::uint8_t target = read.Byte();
  const double aexp = read.Number();
  return Finish(
      read, [&] { return CalcAexpToTarget(current, target, aexp, selection.selectedSecondClass); });
}

}  // namespace

std::span<const Click> Clicks() {
  static const std::array<Click, kButtonCount> clicks{{
      {Button::HpFromExp, {Box::Hp, Box::CurrentExp}, HpFromExp},
      {Button::MpFromExp, {Box::Mp, Box::CurrentExp}, MpFromExp},
      {Button::ExpToTargetHp, {Box::CurrentHp, Box::TargetHp}, ExpToTargetHp},
      {Button::ExpToTargetMp, {Box::CurrentMp, Box::TargetMp}, ExpToTargetMp},
      {Button::ExpToTargetHpMp,
       {Box::CurrentHp, Box::TargetHp, Box::CurrentMp, Box::TargetMp},
       ExpToTargetHpMp},
      {Button::PointExp,
       {Box::PointUnit, Box::CurrentStr, Box::CurrentInt, Box::CurrentWis, Box::CurrentCon,
        Box::CurrentDex, Box::TargetStr, Box::TargetInt, Box::TargetWis, Box::TargetCon,
        Box::TargetDex, Box::PointHp},
       PointExp},
      {Button::AbilityExp, {Box::AbilityLevel}, AbilityExp},
      {Button::AexpToTarget, {Box::CurrentLevel, Box::TargetLevel, Box::HadAexp}, AexpToTarget},
  }};
  return clicks;
}

const Click& ClickOf(Button button) { return Clicks()[Index(button)]; }

}  // namespace orvane::calc
