-- Rows of the settings tables that ship with a new database. Money values are
-- counts of 1/10000 yuan. The built-in operator is added separately,
-- with its hashed password.

-- PartnerSettings: state tracking and automatic shift rotation both off
INSERT INTO [技师状态] ([启用状态], [自动排班]) VALUES (0, 0);

-- GoodsCategory: the two system categories
INSERT INTO [商品类别] ([商品类别], [是否需要提成]) VALUES ('基础类', '不需要');
INSERT INTO [商品类别] ([商品类别], [是否需要提成]) VALUES ('服务类', '需要');

-- GoodsItem: the reserved court-fee item
INSERT INTO [商品信息] ([项目编码], [项目类别], [项目名称], [单位], [单位成本], [计费方式], [预设单价],
    [进货标记], [允许兑换], [兑换积分], [报警库存], [当前库存], [销售总数], [不打折])
VALUES ('000', '基础类', '场租费', '', 0, '预设单价', 0, 0, 0, 0, 0, 0, 0, 0);

-- PermissionCatalog: the guarded system functions, in the order the rights window lists them
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('前台管理', '宾客结帐');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('会员管理', '添加会员');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('会员管理', '修改会员');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('会员管理', '删除会员');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('会员管理', '会员充值');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('会员管理', '会员转帐');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('会员管理', '兑换商品');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('会员管理', '改密码');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('会员管理', '会员补卡');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('前台管理', '场地开单');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('营业查询', '来宾信息查询');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('营业查询', '收银明细查询');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('营业查询', '宾客消费明细');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('营业查询', '结帐单查询');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('营业查询', '陪练提成查询');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('营业查询', '挂帐单查询');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('营业查询', '商品消费统计');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('营业查询', '营业报表');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('商品管理', '采购进货');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('商品管理', '采购退货');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('商品管理', '库存调拨');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('商品管理', '报损报溢');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('商品管理', '单据查询');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('商品管理', '库存查询');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('商品管理', '成本分析');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('商品管理', '库存报警');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('商品管理', '商品设置');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('商品管理', '供货商信息');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('商品管理', '仓库设置');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('系统管理', '操作权限');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('系统管理', '数据备份');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('系统管理', '数据恢复');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('系统管理', '数据压缩');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('系统管理', '数据清理');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('系统管理', '系统设置');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('前台管理', '陪练管理');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('前台管理', '预订管理');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('前台管理', '已挂帐单结帐');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('前台管理', '合并帐单');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('前台管理', '更换场地');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('前台管理', '修改登记');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('前台管理', '场地状态');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('前台管理', '代金券管理');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('前台管理', '超市销售');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('财务管理', '财务管理');

-- CompanyInfo: the venue; renamed in the company window
INSERT INTO [用户信息] ([用户名称], [联系电话], [电子邮箱], [公司网址], [联系地址])
VALUES ('乒乓球馆', '', '', '', '');

-- MemberSettings: points, top-up ratio and birthday reminder off; divisor and ratio 1
INSERT INTO [会员设置] ([启用积分], [消费积分], [启用比例], [折对比例], [启用提醒], [生日提醒])
VALUES (0, 1, 0, 1, 0, 3);

-- CheckoutSettings: no rounding, no discount mode; rates 1, amounts 0
INSERT INTO [消费设置] ([结帐取整], [结帐四舍五入], [启用全场打折], [全场打折比率], [启用消费打折],
    [消费打折金额], [消费打折], [会员打折], [非会员打折], [启用消费优惠], [消费优惠金额], [优惠金额],
    [会员优惠], [非会员优惠], [启用消费打折方案], [任意打折])
VALUES (0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
