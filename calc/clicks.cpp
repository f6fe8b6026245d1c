#include "calc/clicks.h"

#include "calc/ability_exp.h"
#include "calc/aexp_to_target.h"
#include "calc/class_table.h"
#include "calc/exp_to_target.h"
#include "calc/hp_from_exp.h"
#include "calc/numeric.h"
#include "calc/point_exp.h"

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

const std::vector<Click>& Clicks() {
  static const std::vector<Click> clicks{
      {"cmd_체력계산", {"txt_체력", "txt_현재경험치"}, HpFromExp},
      {"cmd_마력계산", {"txt_마력", "txt_현재경험치"}, MpFromExp},
      {"cmd_obj_체력계산", {"txt_obj_순수체력", "txt_obj_목표체력"}, ExpToTargetHp},
      {"cmd_obj_마력계산", {"txt_obj_순수마력", "txt_obj_목표마력"}, ExpToTargetMp},
      {"cmd_obj_체마계산",
       {"txt_obj_순수체력", "txt_obj_목표체력", "txt_obj_순수마력", "txt_obj_목표마력"},
       ExpToTargetHpMp},
      {"cmd_point_cal",
       {"txt_point_unit", "txt_point_sub_current_str", "txt_point_sub_current_int",
        "txt_point_sub_current_wis", "txt_point_current_con", "txt_point_sub_current_dex",
        "txt_point_sub_object_str", "txt_point_sub_object_int", "txt_point_sub_object_wis",
        "txt_point_sub_object_con", "txt_point_sub_object_dex", "txt_point_hp"},
       PointExp},
      {"cmd_ability", {"txt_ability_ability"}, AbilityExp},
      {"cmd_AEXP_계산", {"txt_AEXP_현재어빌", "txt_AEXP_목표어빌", "txt_AEXP_AEXP"}, AexpToTarget},
  };
  return clicks;
}

const Click* FindClick(std::string_view button) {
  for (const Click& click : Clicks()) {
    if (click.button == button) return &click;
  }
  return nullptr;
}
