/*
 * Reads, adds and edits member rows, changes card passwords and moves a member to a new card
 * number. Each writer checks its input first and throws a Refusal, naming the field to correct,
 * before it changes a row. Saving a member and replacing a card write inside a Transaction, while
 * the password change is a single update. The notifier is called after the write, so listeners
 * that read the tables find the new values. FindMember supplies the stored row for the existence,
 * duplicate and password checks.
 */
#include "members/memberrecord.h"
#include "data/clock.h"
#include "data/notifier.h"
#include "data/numbers.h"
#include "members/countrecharge.h"
#include "members/memberpassword.h"
#include "settings/countcards.h"
#include "settings/memberlevels.h"

namespace {
const QString kMemberNo = QStringLiteral("会员编号");

// Cells are read by column name, so the row must come from a query that selects all of these
// columns, as FindMember's does. The password copied here is the stored form: pass it to
// CheckMemberPassword rather than comparing it with typed text.
Member memberOf(const Row &r)
{
    Member m;
    m.memberNo = r.text(kMemberNo);
    m.memberName = r.text(QStringLiteral("会员姓名"));
    m.sex = r.text(QStringLiteral("性别"));
    m.cardType = r.text(QStringLiteral("会员卡类型"));
    m.balance = r.money(QStringLiteral("储值卡余额"));
    m.levelDiscountOn = r.boolean(QStringLiteral("储值卡打折"));
    m.levelName = r.text(QStringLiteral("会员等级"));
    m.points = r.integer(QStringLiteral("当前积分"));
    m.earnPoints = r.boolean(QStringLiteral("消费积分"));
    m.totalConsumed = r.money(QStringLiteral("累计消费金额"));
    m.password = r.text(QStringLiteral("密码"));
    m.birthday = r.text(QStringLiteral("生日"));
    m.birthdayMMDD = r.text(QStringLiteral("生日格式"));
    m.phone = r.text(QStringLiteral("电话"));
    m.registerDate = r.text(QStringLiteral("登记日期"));
    m.state = r.text(QStringLiteral("当前状态"));
    m.permanent = r.boolean(QStringLiteral("永久会员"));
    m.expiryDate = r.text(QStringLiteral("有效日期"));
    m.remark = r.text(QStringLiteral("备注"));
    m.photoPath = r.text(QStringLiteral("照片"));
    return m;
}

// A typed date field: empty stays empty (when allowed), anything else must
// name a real day exactly as typed.
QString checkedDate(const QString &typed, bool emptyAllowed, int field)
{
    const QString t = typed.trimmed();
    if (t.isEmpty() && emptyAllowed)
        return t;
    if (!parseTypedDate(t).isValid())
        throw Refusal(notADateMessage(t), MsgIcon::Error, field);
    return t;
}

// Points typed into the digits-only field; a count past what the column
// holds, or below 0, is refused with the conversion message.
qint64 checkedPoints(const QString &typed)
{
    qint64 points = 0;
    try {
        points = Numbers::ParseCount(typed, 0);
    } catch (Refusal &r) {
        // Caught by reference and rethrown with a bare throw, so the caller gets the same refusal
        // and message, now pointing at the points field.
        r.field = PointsField;
        throw;
    }
    if (points < 0)
        throw Refusal(Numbers::NotANumberText(typed), MsgIcon::Exclamation, PointsField);
    return points;
}

// The marks the bills use for a walk-in guest are never a member's number,
// nor is a number with a control character (a NUL would be stored cut).
void checkMemberNumber(const QString &no)
{
    // The callers' trimming removes whitespace at the ends only; a tab in the middle of a number
    // still reaches this loop and is refused.
    for (const QChar ch : no)
        if (ch.category() == QChar::Other_Control)
            throw Refusal(QStringLiteral("会员编号不能包含控制字符！"), MsgIcon::Exclamation, MemberNoField);
    // Only the whole number is compared: "*" is refused, "A*1" passes.
    for (const QString &reserved : {QStringLiteral("普通宾客"), QStringLiteral("*")})
        if (no.compare(reserved, Qt::CaseInsensitive) == 0)
            throw Refusal(reserved + QStringLiteral("是系统保留名称，不能使用！"), MsgIcon::Exclamation, MemberNoField);
}

// Writes one balance row per item of the named type. It runs inside SaveMember's transaction, so
// the member and its balances are committed together.
void insertCountBalances(Database &db, const QString &memberNo, const QString &cardType)
{
    for (const CountCardTypeItem &item : CountCardItemsOfTypeName(db, cardType))
        InsertCountBalance(db, memberNo, item.itemCode, item.itemName);
}
}

// Decided by exclusion: whatever is not one of the two fixed kinds is a count card, so a newly
// defined count-card type needs no change here.
bool IsCountCard(const QString &cardType)
{
    const QString t = cardType.trimmed();
    return t != kDiscountCard && t != kStoredValueCard;
}

std::optional<Member> FindMember(Database &db, const QString &memberNo)
{
    // The number is matched as given, without trimming, so typed text must be trimmed by the
    // caller. The rowid order settles which row comes first should several share a number.
    const auto r = db.queryOne(QStringLiteral("select * from [会员信息] where [会员编号]=:n order by rowid"),
                               {{QStringLiteral("n"), memberNo}});
    if (!r)
        return std::nullopt;
    return memberOf(*r);
}

QStringList MemberCardTypes(Database &db)
{
    return QStringList{kDiscountCard, kStoredValueCard} + CountCardTypeNames(db);
}

qint64 LevelInitialPoints(Database &db, const QString &levelName)
{
    const auto level = FindMemberLevel(db, levelName.trimmed());
    return level ? level->initialPoints : 0;
}

void SaveMember(Database &db, const MemberInput &in, bool isNew)
{
    const QString no = in.memberNo.trimmed();
    if (no.isEmpty())
        throw Refusal(QStringLiteral("会员编号不能为空！"), MsgIcon::Error, MemberNoField);
    checkMemberNumber(no);
    // Checked on an edit too, although the update below leaves the stored password alone; that one
    // changes through ChangeMemberPassword.
    if (in.password.trimmed() != in.passwordAgain.trimmed())
        throw Refusal(QStringLiteral("两次输入的密码不一致，请重新输入！"), MsgIcon::Exclamation, PasswordField);
    if (isNew && FindMember(db, no))
        throw Refusal(QStringLiteral("该会员编号已存在！"), MsgIcon::Exclamation, MemberNoField);
    const qint64 points = checkedPoints(in.points);
    const QString birthday = checkedDate(in.birthday, true, BirthdayField);
    // A member with an expiry must have a date. A permanent one may leave it empty, but a text
    // typed there must still be a real day.
    const QString expiry = checkedDate(in.expiryDate, !in.hasExpiry, ExpiryDateField);

    // The short birthday is cut out of the full one by position: "1990-03-08" gives "03-08", and
    // an empty birthday gives an empty text.
    Params p{{QStringLiteral("n"), no},
             {QStringLiteral("name"), in.memberName.trimmed()},
             {QStringLiteral("sex"), in.sex.trimmed()},
             {QStringLiteral("ldo"), in.levelDiscountOn},
             {QStringLiteral("lvl"), in.levelName.trimmed()},
             {QStringLiteral("pts"), points},
             {QStringLiteral("earn"), in.earnPoints},
             {QStringLiteral("bd"), birthday},
             {QStringLiteral("mmdd"), birthday.mid(5, 5)},
             {QStringLiteral("tel"), in.phone.trimmed()},
             {QStringLiteral("st"), in.state.trimmed()},
             {QStringLiteral("perm"), !in.hasExpiry},
             {QStringLiteral("exp"), expiry},
             {QStringLiteral("rem"), in.remark.trimmed()},
             {QStringLiteral("photo"), in.photoPath}};
    Transaction t(db);
    if (isNew) {
        // Card type, password and registration date are bound for the insert only, as the update
        // statement has no place for them. Balance and total consumed start at 0 and are likewise
        // left alone by an edit.
        const QString cardType = in.cardType.trimmed();
        p.insert(QStringLiteral("card"), cardType);
        p.insert(QStringLiteral("pw"), HashMemberPassword(in.password.trimmed()));
        p.insert(QStringLiteral("reg"), fmtDate(Clock::today()));
        db.exec(QStringLiteral(
                    "insert into [会员信息] ([会员编号],[会员姓名],[性别],[会员卡类型],[储值卡余额],[储值卡打折],"
                    "[会员等级],[当前积分],[消费积分],[累计消费金额],[密码],[生日],[生日格式],[电话],[登记日期],"
                    "[当前状态],[永久会员],[有效日期],[备注],[照片]) values (:n,:name,:sex,:card,0,:ldo,:lvl,:pts,"
                    ":earn,0,:pw,:bd,:mmdd,:tel,:reg,:st,:perm,:exp,:rem,:photo)"),
                p);
        if (IsCountCard(cardType))
            insertCountBalances(db, no, cardType);
    } else {
        db.exec(
            QStringLiteral("update [会员信息] set [会员姓名]=:name,[性别]=:sex,[储值卡打折]=:ldo,[会员等级]=:lvl,"
                           "[当前积分]=:pts,[消费积分]=:earn,[生日]=:bd,[生日格式]=:mmdd,[电话]=:tel,[当前状态]=:st,"
                           "[永久会员]=:perm,[有效日期]=:exp,[备注]=:rem,[照片]=:photo where [会员编号]=:n"),
            p);
    }
    t.commit();
    Notify().membersChanged(no);
}

bool ChangeMemberPassword(Database &db, const MemberPasswordChange &change)
{
    const QString no = change.memberNo.trimmed();
    const auto member = FindMember(db, no);
    if (!member)
        return false;
    if (!CheckMemberPassword(change.oldPassword, member->password))
        throw Refusal(QStringLiteral("您输入的旧密码不正确，请重新输入！"), MsgIcon::Exclamation, OldPasswordField);
    if (change.newPassword.trimmed() != change.newPasswordAgain.trimmed())
        throw Refusal(QStringLiteral("两次输入的密码不一致，请重新输入！"), MsgIcon::Exclamation, PasswordField);
    // An empty new password is stored as the empty text, which removes the password from the card.
    db.exec(QStringLiteral("update [会员信息] set [密码]=:pw where [会员编号]=:n"),
            {{QStringLiteral("pw"), HashMemberPassword(change.newPassword.trimmed())}, {QStringLiteral("n"), no}});
    Notify().membersChanged(member->memberNo);
    return true;
}

// Returns the first refusal instead of throwing it, so the check can be made without starting a
// replacement. An unknown old number is treated as a card without a password, hence
// ReplaceMemberCard looks for the member first.
std::optional<Refusal> CardReplacementRefusal(Database &db, const CardReplacement &r)
{
    const auto member = FindMember(db, r.oldNo);
    if (!CheckMemberPassword(r.password, member ? member->password : QString()))
        return Refusal(QStringLiteral("您输入的密码不正确，请重新输入！"), MsgIcon::Exclamation, CardPasswordField);
    const QString newNo = r.newNo.trimmed();
    if (newNo.isEmpty())
        return Refusal(QStringLiteral("请输入换卡后的会员卡号！"), MsgIcon::Exclamation, NewCardNoField);
    try {
        checkMemberNumber(newNo);
    } catch (Refusal &refusal) {
        refusal.field = NewCardNoField;
        return refusal;
    }
    if (FindMember(db, newNo))
        return Refusal(QStringLiteral("该会员卡号已存在，请重新输入！"), MsgIcon::Exclamation, NewCardNoField);
    return std::nullopt;
}

bool ReplaceMemberCard(Database &db, const CardReplacement &r)
{
    if (!FindMember(db, r.oldNo))
        return false;
    if (auto refusal = CardReplacementRefusal(db, r))
        throw *refusal;
    const QString newNo = r.newNo.trimmed();
    // Must be read before the updates: afterwards no running bill carries the old number and the
    // query would find none.
    const Params p{{QStringLiteral("old"), r.oldNo}, {QStringLiteral("new"), newNo}};
    // the running bills of the member, announced once the move is stored
    const RowSet openBills =
        db.query(QStringLiteral("select distinct [帐单号] from [顾客开单] where [会员编号]=:old order by [帐单号]"), p);
    static const char *const tables[] = {"兑换商品记录", "会员充值", "会员计次充值", "会员计次信息",
                                         "会员转帐",     "结帐单",   "顾客开单",     "会员信息"};
    Transaction t(db);
    // A table name cannot be a bound parameter, so it is put into the text from the fixed list
    // above; both numbers stay bound. A further table that stores the member number must join that
    // list, or its rows would keep the old one.
    for (const char *table : tables)
        db.exec(QStringLiteral("update [%1] set [会员编号]=:new where [会员编号]=:old").arg(QString::fromUtf8(table)),
                p);
    t.commit();
    Notify().membersChanged(newNo);
    for (int i = 0; i < openBills.size(); ++i)
        Notify().billChanged(openBills.text(i, QStringLiteral("帐单号")), QString());
    return true;
}
