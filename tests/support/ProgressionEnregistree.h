#pragma once
// A progress display for tests: it keeps its state as a window would, and
// writes every call into a journal, one line each ("Titre=...", "Texte=...",
// "Valeur=3", "Min=0", "Max=4", "Pas", "Options=2", "Afficher", "Masquer").

#include "core/trace/Progression.h"

#include <QStringList>

#include <algorithm>

class TProgressionEnregistree : public TObjetInterfacable, public virtual IProgression
{
    CV_CLASSE(TProgressionEnregistree, TObjetInterfacable)
    CV_INTERFACES(TProgressionEnregistree, IProgression)

    TProgressionEnregistree() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}

    bool GetInterrompu() override { return false; }
    void AnnulerInterruption() override {}
    void SetTitre(const QString& ATitre) override
    {
        Titre = ATitre;
        Journal << QStringLiteral("Titre=") + ATitre;
    }
    void SetTexteInfoProgression(const QString& ATexte) override
    {
        Texte = ATexte;
        Journal << QStringLiteral("Texte=") + ATexte;
    }
    Integer GetValeur() override { return Valeur; }
    void SetValeur(Integer AValeur) override
    {
        Valeur = AValeur;
        Journal << QStringLiteral("Valeur=%1").arg(AValeur);
    }
    Integer GetValeurMin() override { return Min; }
    void SetValeurMin(Integer AValeur) override
    {
        Min = AValeur;
        Journal << QStringLiteral("Min=%1").arg(AValeur);
    }
    Integer GetValeurMax() override { return Max; }
    void SetValeurMax(Integer AValeur) override
    {
        Max = AValeur;
        Journal << QStringLiteral("Max=%1").arg(AValeur);
    }
    void Incrementer(Integer APas) override
    {
        Valeur += APas;
        PlusHaute = std::max(PlusHaute, Valeur);
        Journal << (APas == 1 ? QStringLiteral("Pas") : QStringLiteral("Pas=%1").arg(APas));
    }
    void SetOptions(TCVPatienceOptions AOptions) override
    {
        Options = AOptions;
        Journal << QStringLiteral("Options=%1").arg(Mot(AOptions));
    }
    TCVPatienceOptions GetOptions() override { return Options; }
    bool EstVisible() override { return Visible; }
    void Afficher() override
    {
        Visible = true;
        Journal << QStringLiteral("Afficher");
    }
    void Masquer() override
    {
        Visible = false;
        Journal << QStringLiteral("Masquer");
    }

    // The option word as the window stores it: bit n for the n-th option.
    static unsigned Mot(const TCVPatienceOptions& AOptions)
    {
        unsigned r = 0;
        for (int i = 0; i < TCVPatienceOptions::TailleOctets; ++i)
            r |= unsigned(AOptions.Octets()[i]) << (8 * i);
        return r;
    }
    // The lines that start with APrefixe, in order.
    QStringList Lignes(const QString& APrefixe) const
    {
        QStringList r;
        for (const QString& l : Journal)
            if (l.startsWith(APrefixe))
                r << l;
        return r;
    }
    // Whether the journal holds these lines in this order (others may come between).
    bool Contient(const QStringList& ALignes) const
    {
        qsizetype i = 0;
        for (const QString& l : Journal)
            if (i < ALignes.size() && l == ALignes[i])
                ++i;
        return i == ALignes.size();
    }

    QStringList Journal;
    QString Titre;
    QString Texte;
    Integer Valeur = 0;
    Integer Min = 0;
    Integer Max = 100;
    Integer PlusHaute = 0;
    TCVPatienceOptions Options;
    bool Visible = false;
};
