#pragma once
// Test services shared by the description, parameter and concentrator
// tests: a small remote interface with in, var, out, record, open-array,
// list and object parameters, a derived interface, a serializable object
// and an exception class that travels by name.

#include "FormateurOutilsTest.h"

#include "core/serialization/Concentrateur.h"
#include "core/serialization/ObjetSerialisable.h"

namespace essai_services {

using namespace essai_formateur;

struct TypeEssaiPeriode
{
    TDateTime Debut;
    Integer Semaines = 0;
    QString Libelle;
};
CV_ENREGISTREMENT(TypeEssaiPeriode, Debut, Semaines, Libelle)

// An object whose content is a number and a text; counts its instances.
class TObjetEssaiContenu : public TObjetSerialisable
{
    CV_CLASSE(TObjetEssaiContenu, TObjetSerialisable)

    TObjetEssaiContenu() { ++Vivants(); }
    TObjetEssaiContenu(Integer AValeur, const QString& ATexte) : Valeur(AValeur), Texte(ATexte) { ++Vivants(); }
    ~TObjetEssaiContenu() override { --Vivants(); }

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override
    {
        inherited::Serialiser(AFormateur, AFormat);
        AFormateur->EcrireEntier(Valeur);
        AFormateur->EcrireString(Texte);
    }
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override
    {
        inherited::Deserialiser(AFormateur, AFormat);
        AFormateur->LireEntier(Valeur);
        AFormateur->LireString(Texte);
    }

    static int& Vivants()
    {
        static int n = 0;
        return n;
    }

    Integer Valeur = 0;
    QString Texte;
};

class EEssaiRefus : public EConvertError { CV_EXCEPTION(EEssaiRefus, EConvertError) };

struct IServiceEssai : virtual IInterface
{
    CV_INTERFACE(IServiceEssai, IInterface, "{3F2B7C41-9D0E-4A8B-B1C2-5E6F708192A3}")
    virtual Integer Calculer(Integer AEntree, QString& ATexte, Sortie<double> AMoyenne) = 0;
    virtual void Refuser(const QString& AMotif) = 0;
    virtual QString Resumer(const TypeEssaiPeriode& APeriode, TTableauOuvertDistant<Integer> AValeurs, const QList<QString>& ANoms) = 0;
    virtual void Completer(TObjetEssaiContenu* AObjet, Sortie<TObjetEssaiContenu*> ANouveau) = 0;
};
CV_OPERATIONS(IServiceEssai,
              CV_OP(Calculer, "AEntree", "ATexte", "AMoyenne"),
              CV_OP(Refuser, "AMotif"),
              CV_OP(Resumer, "APeriode", "AValeurs", "ANoms"),
              CV_OP(Completer, "AObjet", "ANouveau"))

struct IServiceEssaiEtendu : virtual IServiceEssai
{
    CV_INTERFACE(IServiceEssaiEtendu, IServiceEssai, "{7A1D4E52-2C3B-4F60-8A9B-0C1D2E3F4A5B}")
    virtual Integer Doubler(Integer AValeur) = 0;
};
CV_OPERATIONS(IServiceEssaiEtendu, CV_OP(Doubler, "AValeur"))

// The implementation, recording what reached it.
class TServiceEssai : public TObjetInterfacable, public virtual IServiceEssaiEtendu
{
    CV_CLASSE(TServiceEssai, TObjetInterfacable)
    CV_INTERFACES(TServiceEssai, IServiceEssai, IServiceEssaiEtendu)

    explicit TServiceEssai(const QString& ANom = QString()) : TObjetInterfacable(TLiberation::ALaDerniereReference), Nom(ANom) {}

    Integer Calculer(Integer AEntree, QString& ATexte, Sortie<double> AMoyenne) override
    {
        Appels << QStringLiteral("Calculer %1 %2").arg(AEntree).arg(ATexte);
        ATexte += QStringLiteral("!") + Nom;
        AMoyenne = AEntree / 2.0;
        return AEntree * 2;
    }
    void Refuser(const QString& AMotif) override
    {
        Appels << QStringLiteral("Refuser ") + AMotif;
        throw EEssaiRefus(AMotif);
    }
    QString Resumer(const TypeEssaiPeriode& APeriode, TTableauOuvertDistant<Integer> AValeurs, const QList<QString>& ANoms) override
    {
        QStringList valeurs;
        for (Integer v : AValeurs)
            valeurs << QString::number(v);
        return QStringLiteral("%1 %2 %3 [%4] [%5]")
            .arg(APeriode.Debut.Valeur())
            .arg(APeriode.Semaines)
            .arg(APeriode.Libelle, valeurs.join(u','), QStringList(ANoms).join(u','));
    }
    void Completer(TObjetEssaiContenu* AObjet, Sortie<TObjetEssaiContenu*> ANouveau) override
    {
        if (AObjet) {
            AObjet->Valeur += 1;
            AObjet->Texte += QStringLiteral(" vu");
        }
        ANouveau = Nouveau<TObjetEssaiContenu>(AObjet ? AObjet->Valeur * 10 : -1, QStringLiteral("neuf"));
    }
    Integer Doubler(Integer AValeur) override { return AValeur * 2; }

    QString Nom;
    QStringList Appels;
};

// A proxy of IServiceEssai over any concentrator base: every method goes
// through Appeler with its member pointer.
template <class Base>
class TAppelsServiceEssai : public Base
{
    CV_CLASSE_NOMMEE(TAppelsServiceEssai, NomClasseGenerique<Base>(u"TAppelsServiceEssai"), Base)
    using Base::Base;

    Integer Calculer(Integer AEntree, QString& ATexte, Sortie<double> AMoyenne) override
    {
        return this->template Appeler<&IServiceEssai::Calculer>(AEntree, ATexte, AMoyenne);
    }
    void Refuser(const QString& AMotif) override { this->template Appeler<&IServiceEssai::Refuser>(AMotif); }
    QString Resumer(const TypeEssaiPeriode& APeriode, TTableauOuvertDistant<Integer> AValeurs, const QList<QString>& ANoms) override
    {
        return this->template Appeler<&IServiceEssai::Resumer>(APeriode, AValeurs, ANoms);
    }
    void Completer(TObjetEssaiContenu* AObjet, Sortie<TObjetEssaiContenu*> ANouveau) override
    {
        this->template Appeler<&IServiceEssai::Completer>(AObjet, ANouveau);
    }
};

inline Ref<IBinaryFormatter> FormateurSur(TStream* AFlux)
{
    return NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), AFlux);
}

// The classes the tests read back by name.
inline void DeclarerClassesEssai()
{
    TObjetSerialisable::DeclarerMetaInfoClasse<TObjetEssaiContenu>();
    TSingletonMetaInfo::GetMetaInfoClasse(EEssaiRefus::Classe());
}

} // namespace essai_services
