#pragma once
// Course data the spreadsheet checks compare with: the people and their scores as the questions' answer
// workbooks hold them, in the order of the finished sheet.

// Question 4006: the categories of the bonus chart.
inline constexpr const char* kExcel4006Names[]
    = { "王小明", "李红", "张伟", "刘洋", "陈静", "杨帆", "赵磊", "黄丽", "周杰", "吴敏", "徐强", "孙悦" };

// Question 4013: the students sorted by the computer score, then by the English score.
inline constexpr const char* kExcel4013Names[]
    = { "钱进", "郑爽", "冯刚", "何平", "罗兰", "高远", "林涛", "梁冰", "宋佳", "唐琳", "韩雪" };
inline constexpr double kExcel4013Scores[][2] = { { 55, 88 }, { 58, 97 }, { 75, 81 }, { 77, 61 }, { 77, 74 },
    { 78, 83 }, { 78, 90 }, { 82, 53 }, { 90, 78 }, { 91, 77 }, { 95, 91 } };

// Question 4016: the students sorted by the average, then by the computer score, both descending.
inline constexpr const char* kExcel4016Names[] = { "曹操", "刘备", "孙权", "关羽", "张飞", "赵云", "马超", "黄忠",
    "诸葛亮", "周瑜", "鲁肃", "吕蒙", "陆逊", "司马懿" };
inline constexpr double kExcel4016Rows[][2]
    = { { 88.0, 87 }, { 84.0, 90 }, { 83.0, 89 }, { 80.0, 90 }, { 80.0, 79 }, { 78.5, 67 }, { 77.0, 78 }, { 77.0, 76 },
          { 76.0, 67 }, { 75.5, 75 }, { 73.5, 80 }, { 72.5, 78 }, { 69.5, 73 }, { 65.5, 75 } };

// Question 4017: the person of the added row.
inline constexpr const char* kExcel4017Name = "方圆";
