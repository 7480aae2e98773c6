#pragma once
// The toolkit's push button: it sizes itself to its caption (never narrower
// than the standard width) and keeps a group of buttons 6 pixels apart when
// one of them changes size.

#include "compat/vcl/StdCtrls.h"

class TCVButton : public TButton
{
    CV_CLASSE(TCVButton, TButton)

    explicit TCVButton(TComponent* AOwner = nullptr);

    void SetCaption(const QString& ACaption) override;
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool AValeur);
    // taRightJustify keeps the right edge in place when the size changes.
    TAlignment GroupeAlignement() const { return FGroupeAlignement; }
    // The whole group takes the new alignment (without moving).
    void SetGroupeAlignement(TAlignment AValeur);
    Integer GroupeAlignementIndex() const { return FGroupeAlignementIndex; }
    void SetGroupeAlignementIndex(Integer AValeur);

    void AdapterTaille();
    void AlignerGroupe();

private:
    bool FAutoSize = true;
    TAlignment FGroupeAlignement = TAlignment::taRightJustify;
    Integer FGroupeAlignementIndex = -1;
};
