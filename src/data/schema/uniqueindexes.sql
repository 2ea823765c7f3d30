-- Keys the rules keep: one stock row per item and warehouse name, one
-- document per number. Created apart from the plain indexes, so that a
-- database from before that breaks a key still gets every other index.
CREATE UNIQUE INDEX IF NOT EXISTS [ux_GoodsStock_Item] ON [商品库存] ([项目编码], [仓库名称]);
CREATE UNIQUE INDEX IF NOT EXISTS [ux_StockDocument_DocNo] ON [单据汇总] ([单号]);
