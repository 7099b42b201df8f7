/*
 * Supplies the rows that confirm a last dialog and the language list for the regional settings.
 */
#include "questions/s13/settings_dialogs.h"

std::vector<Rule> Confirming(const DialogFoot& foot, int back)
{
    std::vector<Rule> rows { foot.BlinkingOk(MethodNext(1)) };
    // A foot without an Apply picture gets no Apply row.
    if (foot.apply.stem)
        rows.push_back(foot.Apply(MethodNext(1)));
    rows.push_back(foot.Cancel(ShowStep(back)));
    if (foot.close)
        rows.push_back(foot.Close(ShowStep(back)));
    return rows;
}

std::vector<const char*> RegionalLanguages(const char* swedishInFinland)
{
    // Positions count from 0, so an entry added or moved shifts later indexes. The caller's
    // pointer is stored, not its text, so that text must outlive the list.
    return { "阿尔巴尼亚语", "阿塞拜疆语（拉丁文）", "爱尔兰语", "爱沙尼亚语", "巴士克语", "班图语", "保加利亚语",
        "北萨摩斯语", "冰岛语", "波兰语", "波斯尼亚语", "朝鲜语", "德语", "饿语", "法罗语", "法语", "菲律宾语",
        "芬兰语", "阿萨克语", "荷兰语", "吉尔吉斯语", "加里西亚语", "捷克语", "克罗地亚语", "克丘亚语", "拉脱维亚语",
        "罗马尼亚语", "罗曼什语", "马其他语", "毛利语", "蒙古语", "南非语", "日语", "瑞典语", swedishInFinland,
        "土耳其语", "威尔士语", "乌克兰语", "西班牙语", "希腊语", "匈牙利语", "意大利语", "印度尼西亚语", "英语",
        "中文", "祖鲁语" };
}
