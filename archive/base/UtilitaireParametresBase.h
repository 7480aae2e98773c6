#pragma once
// Reading what identifies a base that is not loaded: an auxiliary net base
// of the list of bases reads the header and the settings of its file.

#include "netbase/client/ListeNetBases.h"

class TBaseXiOB;

class TUtilitaireParametresBase : public TObject
{
    CV_CLASSE(TUtilitaireParametresBase, TObject)

    // Pushes the current base rank, then takes a free auxiliary rank (1 and
    // up) of the registered list for a net base of that instanciator.
    TUtilitaireParametresBase(const QString& ANomFichier, const Ref<IInstanciateurBase>& AInstanciateurBase);
    // Closes the auxiliary base; the list forgets its rank.
    ~TUtilitaireParametresBase() override;

    // False when the file is missing or cannot be read.
    bool LireParametres();
    virtual QString GetStrCarteIdentite() = 0;
    static bool VerifierNomBaseOriginal(const QString& ACarteIdentite, const QString& ANomBase);

    Integer RangBase() const { return FRangBase; }
    TNetBase* NetBase() const { return FNetBase; }

protected:
    Integer FRangBase = 0;
    TNetBase* FNetBase = nullptr;
    QString FNomFichier;
};

class TUtilitaireParametresBaseOB : public TUtilitaireParametresBase
{
    CV_CLASSE(TUtilitaireParametresBaseOB, TUtilitaireParametresBase)

    using TUtilitaireParametresBase::TUtilitaireParametresBase;
    QString GetStrCarteIdentite() override;
    // Nil when the auxiliary base is not the product's.
    TBaseXiOB* GetBaseXiOB() const;
};

// The identifier and GUID of a base file that is not loaded, through an
// auxiliary base of the registered provider; false, 0 and empty when the
// file cannot be read.
bool LireIdentiteBase(const QString& ANomFichier, Cardinal& AIdentifiant, QString& AGuid);
