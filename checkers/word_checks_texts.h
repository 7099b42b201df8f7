#pragma once
// The passages of the word-processor questions' own material that the checkers look for, as the questions'
// documents hold them after a correct answer. A passage of a list that is written over several lines stands in
// parentheses, so that it reads as one element and no missing comma hides there.

namespace word_texts {

// 2003: the notices of the two exam areas.
inline constexpr const char* k2003FirstNotice
    = "第一考区考生请登录人事考试网（www.rsks.example.cn）自行打印准考证，咨询电话：0571-88880001。";
inline constexpr const char* k2003SecondNotice
    = "第二考区考生请于考前三日到人事考试中心领取准考证，咨询电话：0571-88880002、0571-88880003。";

inline constexpr const char* k2004[] = {
    "痈疽，发生于体表、四肢、内脏的急性化脓性疾患，是一种毒疮。",
    ("痈发于肌肉，红肿高大，多属阳证，易消、易溃、易敛；疽发于骨之上，平塌色暗，多属阴证，难消、难溃、难敛。"
     "痈和疽虽同为化脓性疾患，但病位深浅不同，病情轻重有别，治法亦各有侧重。"),
    "概念：指患部红肿高大，根盘紧束，焮热疼痛，并能形成脓疡的疾病。",
    "特点：未脓易消，已脓以溃，疮口易敛",
    "病因：多为湿热火毒蕴结，气血壅滞，肉腐而发所致。",
};

// 2007: the first paragraph after the deletion, the two inserted passages, and the passage saved alone.
inline constexpr const char* k2007FirstParagraph
    = "自80年代艾滋病被发现以来，各国科学家一直在寻找治疗艾滋病的有效方法。华裔科学家何教授提出的“鸡尾酒疗法”，"
      "是目前公认的较为有效的治疗手段，它使许多患者的病情得到了控制。";
inline constexpr const char* k2007PassageA
    = "这种病的治疗之所以困难，是因为病毒在复制过程中极易发生变异，单独使用一种药物，"
      "病毒很快就会产生耐药性，使药物失去作用。";
inline constexpr const char* k2007PassageB
    = "而采用3—4种药物进行组合治疗，可以从不同环节抑制病毒的复制，减少耐药性的产生，"
      "使患者体内的病毒数量降到很低的水平。";
inline constexpr const char* k2007PassageC
    = "大家可能对鸡尾酒并不陌生，它是由几种酒调配而成的。何教授把几种抗病毒药物组合在一起使用，"
      "就像调制鸡尾酒一样，因此人们形象地把这种疗法称为“鸡尾酒疗法”。";

inline constexpr const char* k2008[] = {
    "Quendra软件主要包括下列功能：",
    ("我要练习：通过上机操作加深对相关操作的理解。它提供了高质量的软件仿真和方便的场景提示；保证每个用户都可以在“专家点"
     "拨”下完成要求的操作。"),
    "我要考试：模拟真实考试场景，让用户提前熟悉考试环境，体验考试氛围。考试自动评分，让用户准确评估自己的真实水平。",
    "错题复习：程序自动收集没有掌握的题目，供您重新测试，有针对性的练习，加深记忆和理解。",
    "我要分析：程序对学习全过程自动记录，您学了什么，花了多少时间，掌握程度怎么样，让您了然于胸。",
};

// 2011: the four body paragraphs, without their numbers.
inline constexpr const char* k2011A
    = "信息富有者和信息贫困者之间的鸿沟，既存在于发达国家与发展中国家之间，也存在于一个国家内部，"
      "数字鸿沟表现为不同地区、不同阶层之间的数字鸿沟。";
inline constexpr const char* k2011B = "数字鸿沟是一种社会综合现象，它的形成有多方面的原因，包括经济、教育、文化等因素，"
                                      "其中最根本的原因，主要是生活水平不同。";
inline constexpr const char* k2011C
    = "以下一组数据可以帮助我们了解数字鸿沟的现实含义。全球互联网用户中，发达国家占了绝大多数；"
      "全球访问量最大的100个网站中，有94个在美国境内。";
inline constexpr const char* k2011D = "全球互联网管理中所有的重大决定，几乎都由少数发达国家作出，发展中国家缺少发言权，"
                                      "数字鸿沟由此不断扩大，我们不能忽视数字鸿沟对民族文化的深远影响。";

inline constexpr const char* k2012[] = {
    "Quendra秉承“023”服务理念，0距离沟通，一般问题2分钟解决，疑难问题3小时内响应。",
    "免费服务热线400-800-1234，电话（010-62345678），QQ（800012345）等多种通信手段，让沟通无边界。",
    "专家在线答疑，解决您使用过程中遇到的困难。",
    "题库及时更新，密切跟踪考试最新状况。",
};

// 2015: the two moved paragraphs, and the sentence saved alone before its misspellings were corrected.
inline constexpr const char* k2015E
    = "利用卫星预测和监视沙尘暴是利用高新技术的范例之一。国家卫星气象中心利用气象卫星资料，"
      "对沙尘暴的发生和发展进行了监测，并开展了相应的研究。";
inline constexpr const char* k2015F
    = "该项目发展和完善了沙尘暴遥感监测系统，建立了沙尘暴监测指标体系，实现了对沙尘天气的定量监测，"
      "同时发展了沙尘天气集成数值预报系统。";
inline constexpr const char* k2015G
    = "沙尘天气对人类的危害越来越大，每次沙陈暴过后，都会给人们的生产和生活带来很大影响，"
      "因此，对沙沉暴的预测越来越重视利用高新技术。";

inline constexpr const char* k2016
    = "当今世界，信息技术日新月异，正在有力地推动着社会生产力的发展。信息技术的发展主要表现在以下几个方面："
      "(1)微电子技术飞速发展，芯片的集成度和运算速度不断提高；(2)计算机技术向网络化、智能化方向发展，应用领域不断扩大；"
      "(3)通信技术向数字化、宽带化方向发展，传输容量成倍增长；(4)多媒体技术广泛应用，使信息的表现形式更加丰富多彩。"
      "信息技术与其他技术相互渗透、相互融合，正在将通信与信息技术的发展推向一个崭新的阶段。";

// 2019: the five numbered paragraphs; B and C get their numbers from the learner.
inline constexpr const char* k2019A
    = "一、艾滋病是一种危害性极大的传染病，由感染艾滋病病毒引起。HIV是一种能攻击人体免疫系统的病毒，"
      "它把人体免疫系统中最重要的T淋巴细胞作为主要攻击目标，使人体丧失免疫功能。";
inline constexpr const char* k2019B
    = "目前在全世界范围内仍缺乏根治HIV感染的有效药物。艾滋病的治疗强调综合治疗，包括一般治疗、"
      "抗病毒治疗、恢复或改善免疫功能的治疗及机会性感染和恶性肿瘤的治疗。";
inline constexpr const char* k2019C
    = "诊断标准：艾滋病的诊断需结合流行病学史、临床表现和实验室检查等进行综合分析，慎重做出诊断，"
      "HIV抗体检测阳性是诊断的必要条件。";
inline constexpr const char* k2019D = "四、一般治疗：对HIV感染者或艾滋病患者均无需隔离治疗，对无症状HIV感染者，"
                                      "仍可保持正常的工作和生活，但应定期接受检查。";
inline constexpr const char* k2019E
    = "五、抗病毒治疗：艾滋病的抗病毒治疗是目前最关键的治疗手段，可以最大限度地抑制病毒复制。";

// 2020: the two paragraphs of the biography, in the pieces that are searched (the characters between
// them are not tested).
inline constexpr const char* k2020First[] = {
    "老舍（1899—1966），原名舒庆春，字舍予，北京人，满族，中国现代著名小说家、戏剧家。他一生勤奋笔耕，"
    "创作了大量的文学作品，1951年被北京市人民政府授予“人民艺术家",
    "称号，是新中国第一位获此殊荣的作家。",
};
inline constexpr const char* k2020Second[] = {
    "他的代表作有长篇小说《骆驼祥子》《四世同堂》，话剧《茶馆》《龙须沟》等。其作品语言",
    "通俗简练、幽默风趣",
    "，具有浓郁的北京地方色彩，深受广大读者的喜爱，被译成多种文字在世界各地出版。",
};

} // namespace word_texts
