#pragma once
// Net data: every named piece of a base that travels in a base file or a
// base stream (the net form of each table, the base parameters). A net data
// writes itself in four steps (before, head, data, after) and reads itself
// the same way, gathering the errors of each step under one titled error;
// anything gathered is raised at the end as one exception.
//
// Results are chained the same way everywhere: a title stands once, above
// every error gathered under it.
//
//   Ref<IResultat> r;
//   AjouterResultat(lire(), r, u"Erreur lecture base");  // r: the title, then the child

#include "core/valeurs/NetException.h"
#include "core/xi/XiClientIP.h"

#include "core/serialization/ObjetSerialisable.h"

#include "compat/rtl/Format.h"
#include "compat/rtl/Methode.h"

#include <QHash>
#include <QStringList>

class TCustomNetDonnee;
class TNetBase;

// --- Result chaining ---------------------------------------------------------

// Nothing when AResultatFils is empty; otherwise AResultat first becomes a
// new error titled ATitre when it is empty, then takes AResultatFils as its
// child.
void AjouterResultat(IResultat* AResultatFils, Ref<IResultat>& AResultat, const QString& ATitre);
inline void AjouterErreurResultat(IResultat* AErreur, Ref<IResultat>& AResultat, const QString& ATitre)
{
    AjouterResultat(AErreur, AResultat, ATitre);
}
inline void AjouterResultatFmt(IResultat* AResultatFils, Ref<IResultat>& AResultat, const QString& ATitre,
                               std::initializer_list<TVarRec> AArguments)
{
    if (AResultatFils)
        AjouterResultat(AResultatFils, AResultat, Format(ATitre, AArguments));
}
// A new error with AMessage.
inline Ref<IResultat> Erreur(const QString& AMessage)
{
    return Ref<IResultat>(static_cast<IResultat*>(Nouveau<TErreur>(AMessage)));
}

// --- What a net data sees of its base ---------------------------------------

struct IInfosNetBase : virtual IInterface
{
    CV_INTERFACE(IInfosNetBase, IInterface, "{5B0C7E52-3C1E-4D44-9A0B-1D8E6C2A7F31}")
    virtual Byte GetProduitFichier() = 0;
    virtual TypeVersion GetVersionFichier() = 0;
    virtual TypeVersion GetVersion() = 0;
    virtual TypeVersion GetVersionApplication() = 0;
    virtual Cardinal GetEtats() = 0;
    virtual Byte GetOptions() = 0;
    virtual void DefinirEtat(Byte ABit) = 0;
    virtual void EffacerEtat(Byte ABit) = 0;
    virtual Integer GetRang() = 0;
    virtual bool ConversionEnCours() = 0;
    virtual bool GetFlagEntete(Byte ABit) = 0;
    virtual void SetFlagEntete(Byte ABit, bool AValeur) = 0;
};

struct INetEnvoiPartiel : virtual IInterface
{
    CV_INTERFACE(INetEnvoiPartiel, IInterface, "{0E3A9F4B-6D27-4C85-B1E0-73C2D95A4F18}")
    virtual void DebutEnvoiPartiel() = 0;
    virtual void FinEnvoiPartiel() = 0;
    virtual bool GetEnvoiPartiel() = 0;
    virtual void SetEnvoiPartiel(bool AValeur) = 0;
};

// --- Net data ----------------------------------------------------------------

using TOnDeleteCustomNetDonnee = TMethode<void(TCustomNetDonnee*)>;

class TCustomNetDonnee : public TObjetSerialisable, public virtual INetEnvoiPartiel
{
    CV_CLASSE(TCustomNetDonnee, TObjetSerialisable)
    CV_INTERFACES(TCustomNetDonnee, INetEnvoiPartiel)

    // Owned by its base (not self-freeing).
    TCustomNetDonnee(TNetBase* ANetBase, const QString& ANom);
    // Tells the deletion subscribers first.
    ~TCustomNetDonnee() override;

    // The four steps, each one's errors under "Erreur de sérialisation
    // NetDonnee %s"; anything gathered raises EExceptionSerializationNetDonnee.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // Likewise, "Erreur de désérialisation NetDonnee %s",
    // EExceptionDeserializationNetDonnee.
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // INetEnvoiPartiel.
    void DebutEnvoiPartiel() override {}
    void FinEnvoiPartiel() override {}
    bool GetEnvoiPartiel() override { return FEnvoiPartiel; }
    void SetEnvoiPartiel(bool AValeur) override;

    virtual void LireEnteteDonnee(Ref<IResultat>& AResultat, IFormatter* AFormateur) = 0;
    virtual void LireDonnee(Ref<IResultat>& AResultat, IFormatter* AFormateur) = 0;
    virtual void AvantLecture(Ref<IResultat>& AResultat) {}
    virtual void ApresLecture(Ref<IResultat>& AResultat) {}
    virtual void EcrireEnteteDonnee(Ref<IResultat>& AResultat, IFormatter* AFormateur) = 0;
    virtual void EcrireDonnee(Ref<IResultat>& AResultat, IFormatter* AFormateur) = 0;
    virtual void AvantEcriture(Ref<IResultat>& AResultat) {}
    virtual void ApresEcriture(Ref<IResultat>& AResultat) {}
    virtual QString NomClasseTable() { return {}; }
    // What a read reports to the file's message list (a net table: the
    // class of the older form it used); empty here.
    virtual QString TexteApresLecture() { return {}; }

    const QString& Nom() const { return FNom; }
    TNetBase* NetBase() const { return FNetBase; }
    IInfosNetBase* InfosNetBase() const { return FInfosNetBase.Get(); }
    const TypeVersion& Version() const { return FVersion; }
    void SetVersion(const TypeVersion& AVersion) { FVersion = AVersion; }

    // Destruction subscribers, told in subscription order.
    bool AbonnerSuppression(const TOnDeleteCustomNetDonnee& AAbonne);
    bool DesabonnerSuppression(const TOnDeleteCustomNetDonnee& AAbonne);

private:
    QList<TOnDeleteCustomNetDonnee> FAbonnesSuppression;
    bool FEnvoiPartiel = false;
    QString FNom;
    TNetBase* FNetBase;
    Ref<IInfosNetBase> FInfosNetBase;
    TypeVersion FVersion;
};

// --- Converters --------------------------------------------------------------

struct IConvertisseurPostLecture : virtual IInterface
{
    CV_INTERFACE(IConvertisseurPostLecture, IInterface, "{C4B2F0A7-19E3-4F5D-8A62-0B7D3E91C6A5}")
    virtual Ref<IResultat> Executer() = 0;
};

struct IConvertisseurPostTable : virtual IInterface
{
    CV_INTERFACE(IConvertisseurPostTable, IInterface, "{8D1E6A3C-72F4-4B09-95A8-E2C0F1B7D364}")
    virtual Ref<IResultat> Executer(TClass AXiClasse) = 0;
};

struct ITranslateurCardinal : virtual IInterface
{
    CV_INTERFACE(ITranslateurCardinal, IInterface, "{3F7A2C91-B5D8-4E06-A1C4-9E8B7D2F0A53}")
    // EListError "Elément en double" for an old value already entered.
    virtual void AjouterTranslation(Cardinal AAncienneValeur, Cardinal ANouvelleValeur) = 0;
    // 0 for 0 and for an unknown old value.
    virtual Cardinal Translater(Cardinal AAncienneValeur) = 0;
};

class TTranslateurCardinal : public TObjetInterfacable, public virtual ITranslateurCardinal
{
    CV_CLASSE(TTranslateurCardinal, TObjetInterfacable)
    CV_INTERFACES(TTranslateurCardinal, ITranslateurCardinal)

    TTranslateurCardinal() : TObjetInterfacable(TLiberation::ParLeProprietaire) {}

    void AjouterTranslation(Cardinal AAncienneValeur, Cardinal ANouvelleValeur) override;
    Cardinal Translater(Cardinal AAncienneValeur) override;

private:
    QHash<Cardinal, Cardinal> FTranslations;
};

// What a base uses while it reads a file of another version than its own.
// Owns every object entered.
class TDictionnaireConvertisseurs : public TObject
{
    CV_CLASSE(TDictionnaireConvertisseurs, TObject)

    TDictionnaireConvertisseurs() = default;
    ~TDictionnaireConvertisseurs() override;

    // Enters AConvertisseur under a free name only (otherwise it is freed);
    // a post-read converter's name joins the post-read list every time.
    void AjouterConvertisseur(const QString& ANom, TObject* AConvertisseur);
    void AjouterConvertisseurPostTable(const QString& ANom, TObject* AConvertisseur, const QList<TClass>& AExecuterApres);
    void AjouterTranslateurCardinal(const QString& ANom);
    // Unknown names raise EListError.
    void AjouterTranslation(const QString& ANom, Cardinal AAncienneValeur, Cardinal ANouvelleValeur);
    Cardinal Translater(const QString& ANom, Cardinal AAncienneValeur);
    TObject* Get(const QString& ANom) const { return FDictionnaire.value(ANom); }
    bool ContainsKey(const QString& ANom) const { return FDictionnaire.contains(ANom); }
    // Frees the object; its name stays in the post-read list and is skipped.
    void Supprimer(const QString& ANom);
    Ref<IResultat> TraiterPostLecture();
    Ref<IResultat> TraiterPostTable(TClass AXiClasse);

private:
    TObject* Strict(const QString& ANom) const;

    QHash<QString, TObject*> FDictionnaire;
    QStringList FListeConvertisseursPostLecture;
    QHash<TClass, QList<Ref<IConvertisseurPostTable>>> FConvertisseursPostTable;
};

void InitialiserUnite_NetDonnee();
