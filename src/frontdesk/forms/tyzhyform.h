#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QTableView;
class QToolButton;
class RowSetModel;

// The read-only member lookup "验证会员" of the open-court window.
class TyzhyForm : public QDialog {
    Q_OBJECT
public:
    TyzhyForm();
    // empties the labels, the number field and the photo and shows no balances
    void Prepare();

    QLineEdit *Edit1;
    QToolButton *SpeedButton1;
    QLabel *Label12, *Label13, *Label14, *Label15;   // name, sex, birthday, phone
    QLabel *Label16, *Label17, *Label18, *Label19, *Label20,
        *Label21;   // card, level, state, balance, points, registered
    QLabel *Image1;
    QTableView *DBGrid1;
    RowSetModel *DBGrid1Model;

public Q_SLOTS:
    void SpeedButton1Click();

protected:
    void done(int r) override;

private:
    void showBalances(const QString &memberNo);
};
