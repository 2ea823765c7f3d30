/*
 * Putting a partner on a bill writes several tables in one transaction, tied together by the id of
 * the new line. InsertBillLine therefore comes first, and the reminder and commission rows store
 * its id. The later functions use that id to keep commission rows in step when lines are moved,
 * given away or partly returned. They open no transaction of their own.
 */
#include "frontdesk/partnerline.h"
#include "data/clock.h"
#include "data/errors.h"
#include "data/notifier.h"
#include "data/utf8.h"
#include "frontdesk/billlines.h"
#include "frontdesk/courtstate.h"
#include "frontdesk/openbill.h"
#include "settings/partners.h"

RowSet PartnersOnShift(Database &db, const QTime &timeOfDay)
{
    const QString t = fmtTime(timeOfDay);
    // Both bounds are inclusive: a shift starting at 09:00:00 includes a partner at exactly that
    // time. Text comparison gives time order because the texts have a fixed width.
    return db.query(S("select [编号],[姓名],[性别],[当前状态],[陪练等级] from [技师] "
                      "where [起始时间]<=:time1 and [终止时间]>=:time2 order by rowid"),
                    {{S("time1"), t}, {S("time2"), t}});
}

PartnerLineResult PutPartnerOnLine(Database &db, const PartnerLineRequest &rq)
{
    const RowSet p =
        db.query(S("select [编号],[姓名],[陪练等级],[当前状态] from [技师] where [编号]=:bh order by rowid limit 1"),
                 {{S("bh"), rq.partnerNo}});
    // The shift list shows partners in every state, so the state is read afresh here. An unknown
    // partner number gets the same refusal as a busy partner.
    if (p.isEmpty() || p.text(0, S("当前状态")) != S("闲"))
        throw Refusal(S("此陪练处于非服务状态，不能选择此陪练！"));
    const QString partnerNo = p.text(0, S("编号"));
    const QString partnerName = p.text(0, S("姓名"));
    const QString grade = p.text(0, S("陪练等级"));

    const QString minutesText = rq.reminderMinutes.trimmed().isEmpty() ? S("0") : rq.reminderMinutes.trimmed();
    bool ok = false;
    const int minutes = minutesText.toInt(&ok);
    // The minutes are checked even when no reminder is wanted, so "1.5" refuses the booking either
    // way. Nothing has been written at this point.
    if (!ok)
        throw Refusal(QStringLiteral("'%1' 不是有效的整数").arg(minutesText));

    const QDateTime now = Clock::now();
    PartnerLineResult result;
    Transaction t(db);
    result.lineId = InsertBillLine(
        db, {rq.billNo, rq.courtNo, rq.itemCode, rq.itemName, rq.unitPrice, rq.quantity, partnerName, rq.billingMode},
        now);
    // Zero minutes, which is also what an empty field gives, writes no reminder. The time counts
    // forward from now: 45 minutes at 19:50:00 is due at 20:35:00. The full date and time is
    // stored beside the bare time of day, so a reminder due after midnight keeps its date.
    if (rq.remind && minutes != 0) {
        const QString courtType = CourtTypeOfCourt(db, rq.courtNo);
        const QDateTime due = now.addSecs(qint64(minutes) * 60);
        db.exec(
            S("insert into [技师提醒] ([详细时间],[提醒时间],[提醒内容],[提醒陪练],[场地名称],[场地编号],[消费编号],[提醒标志]) "
              "values (:xxsj,:txsj,:txnr,:txpl,:cdmc,:cdbh,:xfbh,0)"),
            {{S("xxsj"), fmtDateTime(due)},
             {S("txsj"), fmtTime(due.time())},
             {S("txnr"), rq.courtNo + S(":") + rq.itemName + S(" 已计时") + minutesText + S("分钟！陪练:") + partnerNo},
             {S("txpl"), partnerNo},
             {S("cdmc"), courtType},
             {S("cdbh"), rq.courtNo},
             {S("xfbh"), result.lineId}});
        result.reminderWritten = true;
    }
    // These defaults stand when no rule matches category, item and grade; the commission row is
    // written all the same, with kind 1.
    Rate rotation, pickedRate;
    qint64 kind = 1;
    const RowSet rule = db.query(S("select [轮单提成],[点单提成],[提成类别] from [提成设置] "
                                   "where [项目类别]=:lb and [项目编码]=:bm and [陪练等级]=:dj order by rowid limit 1"),
                                 {{S("lb"), rq.itemCategory}, {S("bm"), rq.itemCode}, {S("dj"), grade}});
    if (!rule.isEmpty()) {
        rotation = Rate::fromStored(rule.value(0, S("轮单提成")));
        pickedRate = Rate::fromStored(rule.value(0, S("点单提成")));
        kind = rule.integer(0, S("提成类别"));
    }
    // 消费金额 receives the unit price, not the line amount, and the quantity has its own column. For
    // 2 units at 80 the row holds 80 and 2. The rate depends on whether the guest picked the
    // partner (点单) or the rotation did (轮单).
    db.exec(
        S("insert into [员工提成] ([陪练编号],[陪练姓名],[服务项目],[提成比例],[数量],[消费金额],[打折比例],[提成类型],"
          "[提成类别],[场地号],[帐单号],[服务时间],[标记编号]) values (:bh,:xm,:fwxm,:tcbl,:sl,:je,1,:tclx,:tclb,:cdh,:zdh,:fwsj,:bjbh)"),
        {{S("bh"), partnerNo},
         {S("xm"), partnerName},
         {S("fwxm"), rq.itemName},
         {S("tcbl"), (rq.picked ? pickedRate : rotation).stored()},
         {S("sl"), rq.quantity.stored()},
         {S("je"), QVariant::fromValue(rq.unitPrice)},
         {S("tclx"), rq.picked ? S("点单") : S("轮单")},
         {S("tclb"), kind},
         {S("cdh"), rq.courtNo},
         {S("zdh"), rq.billNo},
         {S("fwsj"), fmtDateTime(now)},
         {S("bjbh"), result.lineId}});
    // With tracking switched off the partner's state isn't touched, so the partner stays 闲 and can
    // be put on another line at once.
    const bool tracking = db.scalar(S("select [启用状态] from [技师状态] limit 1")).toLongLong() != 0;
    if (tracking)
        Partners::SetPartnerBusy(db, partnerNo, S("正在为") + rq.courtNo + S(":做") + rq.itemName + S("服务"));
    // the editor's slip row and the court's new total go with the line
    InsertSlipRow(db, rq.billNo, rq.courtNo, rq.itemName, rq.unitPrice, rq.quantity,
                  LineAmount(rq.unitPrice, rq.quantity), BillText::kNone, now);
    // The sum reads the stored lines, so it has to follow InsertBillLine; being inside the
    // transaction, line and total are committed together.
    ResumOpenBill(db, rq.billNo, rq.courtNo);
    t.commit();
    Q_EMIT Notify().billChanged(rq.billNo, rq.courtNo);
    return result;
}

void MarkPartnerReminderRaised(Database &db, qint64 rowId)
{
    db.exec(QStringLiteral("update [技师提醒] set [提醒标志]=1 where rowid=:rid"), {{QStringLiteral("rid"), rowId}});
}

void MoveCourtCommissions(Database &db, const QString &billNo, const QString &oldCourt, const QString &newCourt)
{
    // Commission rows are found through the ids of the lines on the old court. Once those lines
    // have moved, the subselect finds none of them, so this must run first.
    db.exec(S("update [员工提成] set [场地号]=:new where [标记编号] in "
              "(select [编号] from [顾客消费] where [场地号]=:old and [帐单号]=:zdh)"),
            {{S("old"), oldCourt}, {S("new"), newCourt}, {S("zdh"), billNo}});
}

void MoveBillCommissions(Database &db, const QString &mainBill, const QString &billNo, const QString &courtNo)
{
    // Here too the lines are looked up under their old bill number, so this precedes
    // MoveBillLines. Only the bill number changes; the commission keeps its court.
    db.exec(S("update [员工提成] set [帐单号]=:main where [标记编号] in "
              "(select [编号] from [顾客消费] where [帐单号]=:zdh and [场地号]=:cdh)"),
            {{S("main"), mainBill}, {S("zdh"), billNo}, {S("cdh"), courtNo}});
}

void MoveLineCommission(Database &db, qint64 lineId, const QString &billNo, const QString &courtNo)
{
    // The line id alone finds the row, without a lookup in 顾客消费.
    db.exec(S("update [员工提成] set [帐单号]=:zdh,[场地号]=:cdh where [标记编号]=:id"),
            {{S("zdh"), billNo}, {S("cdh"), courtNo}, {S("id"), lineId}});
}

void ZeroLineCommission(Database &db, qint64 lineId)
{
    // The row stays, with its quantity and rate; only the amount becomes 0.
    db.exec(S("update [员工提成] set [消费金额]=0 where [标记编号]=:id"), {{S("id"), lineId}});
}

void SetLineCommissionQuantity(Database &db, qint64 lineId, Quantity quantity)
{
    // The quantity replaces the stored one and isn't subtracted from it: after 1 of 3 is returned,
    // the caller passes 2.
    db.exec(S("update [员工提成] set [数量]=:sl where [标记编号]=:id"),
            {{S("sl"), quantity.stored()}, {S("id"), lineId}});
}
