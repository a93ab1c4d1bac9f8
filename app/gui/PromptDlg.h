#pragma once
// The "Confirmation" prompt: a message and, when asked for, a whole-number
// field with a spin button held to a range, ended with OK or Cancel. A typed
// number is taken when the field is left, on Enter, and on OK; a text that
// is not wholly a number puts the last value back. Enter never closes the
// prompt: OK and Cancel are pressed with the mouse, Space or Esc.

#include <QDialog>

class CSpinButton;
class QLabel;
class QLineEdit;
class QPushButton;

class CPromptDlg : public QDialog {
    Q_OBJECT
public:
    CPromptDlg(QWidget* parent, const QString& message, bool showNumber, int max, int min, int start);

    int GetValue() const { return m_value; }
    QLineEdit* Edit() const { return m_edit; }
    CSpinButton* Spin() const { return m_spin; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

    // A whole decimal number making up the whole text (white space before
    // and a sign allowed; an empty text is 0).
    static bool ReadWholeNumber(const QString& text, int& number);

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TakeEdit();
    void OnSpin(int delta);
    void ShowValue();

    QLabel* m_message;
    QLineEdit* m_edit;
    CSpinButton* m_spin;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    int m_value;
    int m_max;
    int m_min;
};
