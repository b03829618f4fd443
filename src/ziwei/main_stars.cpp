#include "ziwei/main_stars.h"

namespace chengyue::ziwei {
namespace {

// clang-format off
constexpr ByBureau<Table<LunarDay, Branch>> ziwei_day_tables = {
    //        初一 to 初十        十一 to 二十        廿一 to 三十
    branches("丑寅寅卯卯辰辰巳巳午午未未申申酉酉戌戌亥亥子子丑丑寅寅卯卯辰"),  // 水二局
    branches("辰丑寅巳寅卯午卯辰未辰巳申巳午酉午未戌未申亥申酉子酉戌丑戌亥"),  // 木三局
    branches("亥辰丑寅子巳寅卯丑午卯辰寅未辰巳卯申巳午辰酉午未巳戌未申午亥"),  // 金四局
    branches("午亥辰丑寅未子巳寅卯申丑午卯辰酉寅未辰巳戌卯申巳午亥辰酉午未"),  // 土五局
    branches("酉午亥辰丑寅戌未子巳寅卯亥申丑午卯辰子酉寅未辰巳丑戌卯申巳午"),  // 火六局
};

// Where each stands at the 子 hour, by the year's branch.
//                                                    子丑寅卯辰巳午未申酉戌亥
constexpr ByBranch<Branch> huoxing_start  = branches("寅卯丑酉寅卯丑酉寅卯丑酉");
constexpr ByBranch<Branch> lingxing_start = branches("戌戌卯戌戌戌卯戌戌戌卯戌");

// This school places 天马 by the month, not by the year.
//                                                           正二三四五六七八九十冬腊
constexpr Table<LunarMonth, Branch> tianma_table = branches("申巳寅亥申巳寅亥申巳寅亥");
// clang-format on

}  // namespace

void place_main_stars(StarPlaces& at, Bureau bureau, LunarDay day) {
  const Branch ziwei = ziwei_day_tables[bureau][day];
  at["紫微"] = ziwei;
  at["天机"] = ziwei - 1;
  at["太阳"] = ziwei - 3;
  at["武曲"] = ziwei - 4;
  at["天同"] = ziwei - 5;
  at["廉贞"] = ziwei - 8;

  // 天府 mirrors 紫微 about the line from 寅 to 申.
  const Branch tianfu = Branch::yin - (ziwei - Branch::yin);
  at["天府"] = tianfu;
  at["太阴"] = tianfu + 1;
  at["贪狼"] = tianfu + 2;
  at["巨门"] = tianfu + 3;
  at["天相"] = tianfu + 4;
  at["天梁"] = tianfu + 5;
  at["七杀"] = tianfu + 6;
  at["破军"] = tianfu + 10;
}

void place_auxiliary_stars(StarPlaces& at, const BirthFacts& facts) {
  const int months = facts.month.index();
  at["左辅"] = Branch::chen + months;
  at["右弼"] = Branch::xu - months;
  at["天马"] = tianma_table[facts.month];

  const int hours = facts.hour.index();
  at["文昌"] = Branch::xu - hours;
  at["文曲"] = Branch::chen + hours;
  at["火星"] = huoxing_start[facts.year.branch()] + hours;
  at["铃星"] = lingxing_start[facts.year.branch()] + hours;

  const Stem stem = facts.year.stem();
  at["天魁"] = tiankui_table[stem];
  at["天钺"] = tianyue_table[stem];
  at["禄存"] = lucun_table[stem];
  at["擎羊"] = at["禄存"] + 1;
  at["陀罗"] = at["禄存"] - 1;
}

}  // namespace chengyue::ziwei
