-- Indexes for the lookups by value that the court board, the minute tick, the
-- bookings and the shift handover run. The table layouts rely on none of them;
-- every statement is "IF NOT EXISTS", so the same script runs when a database
-- written before them is opened. Text keys keep their columns' NOCASE collation.

-- OpenBill: a court's open bill, a bill's courts, the bill numbers of a day
CREATE INDEX IF NOT EXISTS [ix_OpenBill_Court] ON [顾客开单] ([场地号], [帐单号]);
CREATE INDEX IF NOT EXISTS [ix_OpenBill_BillNo] ON [顾客开单] ([帐单号]);
CREATE INDEX IF NOT EXISTS [ix_OpenBill_EnterTime] ON [顾客开单] ([进场时间], [帐单号]);

-- OpenBillItem: the lines of a bill and court, of a court, of a bill
CREATE INDEX IF NOT EXISTS [ix_OpenBillItem_Court] ON [顾客消费] ([场地号], [帐单号]);
CREATE INDEX IF NOT EXISTS [ix_OpenBillItem_BillNo] ON [顾客消费] ([帐单号]);

-- CourtReminder, PartnerReminder: the reminders not yet raised, by due time;
-- raised ones (the years of history) leave the index
CREATE INDEX IF NOT EXISTS [ix_CourtReminder_Pending] ON [开房提醒] ([提醒标志], [详细时间]) WHERE [提醒标志]=0;
CREATE INDEX IF NOT EXISTS [ix_PartnerReminder_Pending] ON [技师提醒] ([提醒标志], [详细时间]) WHERE [提醒标志]=0;

-- CourtReservation: the live reservations of a court
CREATE INDEX IF NOT EXISTS [ix_CourtReservation_Court] ON [预订包间] ([场地编号], [预订状态]);

-- CourtInfo, CourtType, Holiday: the court by number, the courts of a tab, a type by name, a holiday by day
CREATE INDEX IF NOT EXISTS [ix_CourtInfo_CourtNo] ON [包间信息] ([场地编号]);
CREATE INDEX IF NOT EXISTS [ix_CourtInfo_Type] ON [包间信息] ([名称], [场地编号]);
CREATE INDEX IF NOT EXISTS [ix_CourtType_Name] ON [包间类型] ([场地类型]);
CREATE INDEX IF NOT EXISTS [ix_Holiday_Day] ON [节日] ([节日类型], [日期]);

-- PartnerCommission: the commission row of a bill line
CREATE INDEX IF NOT EXISTS [ix_PartnerCommission_LineId] ON [员工提成] ([标记编号]);
-- PartnerCommission: the services of a period, of one partner in a period (the commission query)
CREATE INDEX IF NOT EXISTS [ix_PartnerCommission_Time] ON [员工提成] ([服务时间]);
CREATE INDEX IF NOT EXISTS [ix_PartnerCommission_Partner] ON [员工提成] ([陪练编号], [服务时间]);

-- Member: a member by number
CREATE INDEX IF NOT EXISTS [ix_Member_MemberNo] ON [会员信息] ([会员编号]);

-- CheckoutBill: a member's bills of a day, the bills paid since a time, a bill by number
CREATE INDEX IF NOT EXISTS [ix_CheckoutBill_Member] ON [结帐单] ([会员编号], [收款时间]);
CREATE INDEX IF NOT EXISTS [ix_CheckoutBill_PayTime] ON [结帐单] ([收款时间]);
CREATE INDEX IF NOT EXISTS [ix_CheckoutBill_BillNo] ON [结帐单] ([帐单号]);
-- CheckoutBill: the amount paid of all time, summed from the index alone (the business statement)
CREATE INDEX IF NOT EXISTS [ix_CheckoutBill_Paid] ON [结帐单] ([实收金额]);

-- CheckoutBillItem: the lines of a settled bill
CREATE INDEX IF NOT EXISTS [ix_CheckoutBillItem_BillNo] ON [结帐清单] ([帐单号]);
-- CheckoutBillItem: the lines settled in a period (the guest consumption details)
CREATE INDEX IF NOT EXISTS [ix_CheckoutBillItem_EndTime] ON [结帐清单] ([消费结束时间]);

-- CheckoutBillNumber: the numbers issued on a day
CREATE INDEX IF NOT EXISTS [ix_CheckoutBillNumber_Day] ON [结帐单号] ([开单日期], [单据号]);

-- SaleNumber: the counter-sale numbers issued on a day
CREATE INDEX IF NOT EXISTS [ix_SaleNumber_Day] ON [销售单号] ([开单日期], [单据号]);

-- ShiftHandover: the handovers by time, the latest first
CREATE INDEX IF NOT EXISTS [ix_ShiftHandover_Time] ON [交班信息] ([交班时间]);

-- Member logs: one member's rows newest first, the rows of a period
CREATE INDEX IF NOT EXISTS [ix_MemberTopUp_Member] ON [会员充值] ([会员编号], [充值时间]);
CREATE INDEX IF NOT EXISTS [ix_MemberTopUp_Time] ON [会员充值] ([充值时间]);
CREATE INDEX IF NOT EXISTS [ix_MemberCountTopUp_Member] ON [会员计次充值] ([会员编号], [充值时间]);
CREATE INDEX IF NOT EXISTS [ix_MemberCountTopUp_Time] ON [会员计次充值] ([充值时间]);
CREATE INDEX IF NOT EXISTS [ix_MemberTransfer_Member] ON [会员转帐] ([会员编号], [转帐时间]);
CREATE INDEX IF NOT EXISTS [ix_MemberTransfer_Time] ON [会员转帐] ([转帐时间]);
CREATE INDEX IF NOT EXISTS [ix_PointsRedemption_Member] ON [兑换商品记录] ([会员编号]);
CREATE INDEX IF NOT EXISTS [ix_PointsRedemption_Time] ON [兑换商品记录] ([兑换时间]);
CREATE INDEX IF NOT EXISTS [ix_MemberCountBalance_Member] ON [会员计次信息] ([会员编号]);

-- StockDocumentItem: the lines of a document, the lines picked in a period, a supplier's lines
CREATE INDEX IF NOT EXISTS [ix_StockDocumentItem_DocNo] ON [单据明细] ([货单编号]);
CREATE INDEX IF NOT EXISTS [ix_StockDocumentItem_Time] ON [单据明细] ([时间]);
CREATE INDEX IF NOT EXISTS [ix_StockDocumentItem_Supplier] ON [单据明细] ([单位名称]);
-- StockDocument: a supplier's documents (its account history), the documents of a period
CREATE INDEX IF NOT EXISTS [ix_StockDocument_Supplier] ON [单据汇总] ([单位名称], [登记时间]);
CREATE INDEX IF NOT EXISTS [ix_StockDocument_BizDate] ON [单据汇总] ([日期]);

-- Stock document counters: the highest number issued on a day
CREATE INDEX IF NOT EXISTS [ix_PurchaseNumber_Day] ON [进货单号] ([开单日期], [单据号]);
CREATE INDEX IF NOT EXISTS [ix_ReturnNumber_Day] ON [退货单号] ([开单日期], [单据号]);
CREATE INDEX IF NOT EXISTS [ix_TransferNumber_Day] ON [调拨单号] ([开单日期], [单据号]);
CREATE INDEX IF NOT EXISTS [ix_LossGainNumber_Day] ON [损溢单号] ([开单日期], [单据号]);

-- CheckoutBillItem: the lines entered in a period (cost analysis, goods sales statistics)
CREATE INDEX IF NOT EXISTS [ix_CheckoutBillItem_ConsumeTime] ON [结帐清单] ([入帐时间]);

-- StockDocumentItem: one item's document lines of a period (the stock query's movements)
CREATE INDEX IF NOT EXISTS [ix_StockDocumentItem_ItemTime] ON [单据明细] ([项目编码], [时间]);
