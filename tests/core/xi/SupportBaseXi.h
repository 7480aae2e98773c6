#pragma once
// A small base shared by the base-object tests: rooms, courses that refer to
// a room, and one parameter object with three settings.

#include "core/xi/BaseXiMemoire.h"
#include "core/xi/Xi.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QtEndian>

using namespace Qt::StringLiterals;

void InitialiserModule_core_valeurs();

struct TypeSalleBase
{
    Cardinal Ident = 0;
    QString Nom;
};
CV_ENREGISTREMENT(TypeSalleBase, Ident, Nom)

struct TypeCoursBase
{
    Cardinal Ident = 0;
    QString Libelle;
    Cardinal Salle = 0;
};
CV_ENREGISTREMENT(TypeCoursBase, Ident, Libelle, Salle)

class TXiSallesBase : public TXiClientServeur<TypeSalleBase>
{
    CV_CLASSE(TXiSallesBase, TXiClientServeur<TypeSalleBase>)
};

// Rooms of another kind: a second table whose class derives from the rooms'.
class TXiSallesSpecialesBase : public TXiSallesBase
{
    CV_CLASSE(TXiSallesSpecialesBase, TXiSallesBase)
};

class TXiCoursBase : public TXiClientServeur<TypeCoursBase>
{
    CV_CLASSE(TXiCoursBase, TXiClientServeur<TypeCoursBase>)

    TXiSallesBase* Salles = nullptr;
    Integer NbDeclarations = 0;

    void DeclarerReferencements() override
    {
        ++NbDeclarations;
        DeclarerReferencement(u"Salle"_s, Salles, true);
    }
};

// Three settings: setter 0 "APremiereDate" (PREMDATE), 1 "ADuree" (DUREE),
// 2 "ATitre" (TITRE).
class TParametresTest : public TParametresBase
{
    CV_CLASSE(TParametresTest, TParametresBase)

    TDateTime PremiereDate() const { return FPremiereDate; }
    Integer Duree() const { return FDuree; }
    QString Titre() const { return FTitre; }

    void SetPremiereDate(TDateTime AValeur)
    {
        ModifierParametre<TParametreDateTime>(FPremiereDate, AValeur, 0, u"APremiereDate"_s, u"PREMDATE"_s);
    }
    void SetDuree(Integer AValeur) { ModifierParametre<TParametreInteger>(FDuree, AValeur, 1, u"ADuree"_s, u"DUREE"_s); }
    void SetTitre(const QString& AValeur) { ModifierParametre<TParametreString>(FTitre, AValeur, 2, u"ATitre"_s, u"TITRE"_s); }

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override
    {
        TMethodesDateTime::Serialiser(FPremiereDate, AFormateur, AFormat);
        TMethodesInteger::Serialiser(FDuree, AFormateur, AFormat);
        TMethodesString::Serialiser(FTitre, AFormateur, AFormat);
    }
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override
    {
        FPremiereDate = TMethodesDateTime::Deserialiser(AFormateur, AFormat);
        FDuree = TMethodesInteger::Deserialiser(AFormateur, AFormat);
        FTitre = TMethodesString::Deserialiser(AFormateur, AFormat);
    }
    void AppliquerModification(Integer AIndice, TDictionnaireParametres* AParametres) override
    {
        switch (AIndice) {
        case 0:
            SetPremiereDate(AParametres->GetDateTime(u"APremiereDate"_s));
            break;
        case 1:
            SetDuree(AParametres->GetInteger(u"ADuree"_s));
            break;
        case 2:
            SetTitre(AParametres->GetString(u"ATitre"_s));
            break;
        default:
            break;
        }
    }

private:
    TDateTime FPremiereDate;
    Integer FDuree = 0;
    QString FTitre;
};

class TBaseTest : public TBaseXi
{
    CV_CLASSE(TBaseTest, TBaseXi)

    explicit TBaseTest(Integer ANumero = 1) : TBaseXi(ANumero) {}

    TParametresTest* Parametres = nullptr;
    TXiSallesBase* Salles = nullptr;
    TXiCoursBase* Cours = nullptr;
    QStringList Etapes;

protected:
    void CreerParametres() override
    {
        Etapes << u"CreerParametres"_s;
        AjouterParametres(Parametres = Nouveau<TParametresTest>());
    }
    void CreerTables() override
    {
        Etapes << u"CreerTables"_s;
        AjouterTable(Salles = Nouveau<TXiSallesBase>());
        AjouterTable(Cours = Nouveau<TXiCoursBase>());
        Cours->Salles = Salles;
    }
    void DeclarerAssociations() override
    {
        // The tables get the associations only after this hook.
        Etapes << (Cours->NbDeclarations == 0 ? u"DeclarerAssociations"_s : u"DeclarerAssociations trop tard"_s);
    }
    void CreerRequetes() override
    {
        Etapes << (Cours->NbDeclarations == 1 ? u"CreerRequetes"_s : u"CreerRequetes sans liaison"_s);
    }
    void CreerRequetesVisu() override { Etapes << u"CreerRequetesVisu"_s; }
};

// A base freed at the end of the test.
struct TBaseLiberee
{
    TBaseTest* Base = Nouveau<TBaseTest>();
    ~TBaseLiberee() { Liberer(Base); }
    TBaseTest* operator->() const { return Base; }
};

inline TypeSalleBase Salle(const QString& ANom)
{
    TypeSalleBase s;
    s.Nom = ANom;
    return s;
}

inline TypeCoursBase Cours(const QString& ALibelle, Cardinal ASalle)
{
    TypeCoursBase c;
    c.Libelle = ALibelle;
    c.Salle = ASalle;
    return c;
}

// The bytes of the binary formatter: a string is its UTF-8 length on 4
// bytes, then its text.
inline QByteArray OctetsChaine(const QString& ATexte)
{
    const QByteArray u = ATexte.toUtf8();
    QByteArray r(4, '\0');
    qToLittleEndian<qint32>(qint32(u.size()), r.data());
    return r + u;
}

inline QByteArray OctetsEntier(qint32 AValeur)
{
    QByteArray r(4, '\0');
    qToLittleEndian<qint32>(AValeur, r.data());
    return r;
}
