#pragma once
// What a long treatment sees of its wait window with progress, whoever
// draws it: the skinned patience window, the plain one of the transport
// layer, or a test double. Declared here so that every layer that runs long
// treatments may take one without knowing the toolkit.

#include "core/object/ObjetInterfacable.h"

#include "compat/rtl/Sets.h"
#include "compat/rtl/System.h"

#include <QString>

// Bit n of the stored 16-bit word is the n-th value.
CV_ENUM(TCVPatienceOption, CVPOAvecInterruption, CVPOInfinie, CVPODecroissant, CVPOInfoSecondaire,
        CVPOPourcentageProgression, CVPOChiffreProgression, CVPOAfficherRestant, CVPOForcerProcessMessage,
        CVPOSansDisableWindows)
using TCVPatienceOptions = TEnsemble<TCVPatienceOption>;

// Operations in slot order: Afficher (15th) shows and starts the window,
// Masquer (16th) hides it.
struct IProgression : virtual IInterface
{
    CV_INTERFACE(IProgression, IInterface, "{6690DAC9-3298-4B0B-85A8-3BD4688EC613}")
    virtual bool GetInterrompu() = 0;
    virtual void AnnulerInterruption() = 0;
    virtual void SetTitre(const QString& ATitre) = 0;
    virtual void SetTexteInfoProgression(const QString& ATexte) = 0;
    virtual Integer GetValeur() = 0;
    virtual void SetValeur(Integer AValeur) = 0;
    virtual Integer GetValeurMin() = 0;
    virtual void SetValeurMin(Integer AValeur) = 0;
    virtual Integer GetValeurMax() = 0;
    virtual void SetValeurMax(Integer AValeur) = 0;
    virtual void Incrementer(Integer APas) = 0;
    virtual void SetOptions(TCVPatienceOptions AOptions) = 0;
    virtual TCVPatienceOptions GetOptions() = 0;
    virtual bool EstVisible() = 0;
    virtual void Afficher() = 0;
    virtual void Masquer() = 0;
};

// Makes wait windows for code that only knows IProgression.
struct IInstanciateurProgression : virtual IInterface
{
    CV_INTERFACE(IInstanciateurProgression, IInterface, "{A3E95D27-1F4C-4B68-8E02-6D7C9B5A4F13}")
    virtual Ref<IProgression> CreerProgression(const QString& ATitre, TCVPatienceOptions AOptions) = 0;
};
